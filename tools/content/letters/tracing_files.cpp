/*
 * Fits a letter into a picture and makes its tracing files from it. Framing comes first: it scales
 * the letter, turns y downwards and fixes the picture's size, and the layout, mask and outline all
 * work from that one result, so their pixels agree. The layout is JSON whose layer names carry the
 * meaning and whose small squares carry the positions. The two pictures draw the same strokes at
 * different widths.
 */
#include "content/letters/tracing_files.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/core/pictures.h"
#include "engine/core/colour.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

constexpr float kLargestPicture = 530;
// More than the outline reaches beyond the ink, so the picture's edge does not cut it off.
constexpr float kMargin = 9;
constexpr float kOutlineOutside = 6;
// Enough to cover the mask's stepped edge.
constexpr float kOutlineInside = 2;
constexpr Colour kOutlineColour = Colour::Hex(0xCBB8E8);
// However fine the pen, a finger needs this much room.
constexpr float kSmallestBrush = 60;
// A pen of 100 puts the dots about 55 pixels apart.
constexpr float kDotGapInPens = 0.55f;
// A dot on the start or end mark itself would give the curve a segment of no length.
constexpr float kDotInset = 7;
// Fewer than three dots make a tap of a stroke.
constexpr int kFewestDotGaps = 2;
constexpr int kMarkerReach = 4;

// An even size has its centre on a whole pixel: 101 becomes 102, with its centre at 51.
int EvenAbove(float length) { return 2 * int(std::ceil(length / 2)); }

std::string Layer(const FramedLetter& framed, const std::string& name, Vec2 point) {
  int x = std::lround(point.x);
  const int y = std::lround(point.y);
  // The game takes a mark on the very centre for no mark at all.
  if (x == framed.width / 2 && y == framed.height / 2) ++x;
  return fmt::format(R"({{"name":"{}","rect":[{},{},{},{}],"parentIndex":-1}})", name, x - kMarkerReach,
                     y - kMarkerReach, x + kMarkerReach, y + kMarkerReach);
}

// The line goes back to its first point, so a tap has a segment too, and the round cap draws it as
// a dot.
void DrawStroke(cairo_t* pen, const Stroke& stroke, float width) {
  cairo_set_line_cap(pen, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(pen, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(pen, width);
  cairo_move_to(pen, stroke[0].x, stroke[0].y);
  for (const Vec2 point : stroke) cairo_line_to(pen, point.x, point.y);
  cairo_stroke(pen);
}

}  // namespace

// Ink of 600 by 1024 has to shrink by half to fit 530 less two margins, which gives a picture of
// 318 by 530. Smaller letters are not enlarged.
FramedLetter Frame(const Letter& letter) {
  const Rect ink = letter.Ink();
  const float scale = std::min(1.f, (kLargestPicture - 2 * kMargin) / std::max(ink.size.x, ink.size.y));
  const int width = EvenAbove(ink.size.x * scale + 2 * kMargin);
  const int height = EvenAbove(ink.size.y * scale + 2 * kMargin);
  const Matrix toPixels = Matrix::Of(Vec2(width, height) / 2, 0, {scale, -scale}) * Matrix::Of(-ink.Centre());
  return {letter.Transformed(toPixels), width, height};
}

// With a pen of 50 and a length of 234, the span is 220 and a gap 27.5, which makes 8 gaps and 9
// dots. Rounding the number of gaps keeps them equal and the last dot just short of the end.
std::vector<Vec2> GuideDots(const Stroke& stroke, float pen) {
  if (stroke.size() == 1) return {};
  const float span = LengthOf(stroke) - 2 * kDotInset;
  const int gaps = std::max<int>(kFewestDotGaps, std::lround(span / (pen * kDotGapInPens)));
  std::vector<Vec2> dots;
  for (int dot = 0; dot <= gaps; ++dot) dots.push_back(PointAlong(stroke, kDotInset + span * dot / gaps));
  return dots;
}

std::string LayoutJson(const FramedLetter& framed) {
  const Letter& letter = framed.letter;
  std::vector<std::string> layers;
  const auto mark = [&](const std::string& name, Vec2 point) {
    layers.push_back(Layer(framed, name, point));
  };
  // The pen and the brush are sizes, told by the number in the name; their marks just sit on the
  // first stroke's start.
  mark(fmt::format("pen-{:.0f}", letter.pen), letter.strokes[0][0]);
  mark(fmt::format("box-{:.0f}", std::max(letter.pen, kSmallestBrush)), letter.strokes[0][0]);
  int number = 0;
  for (const Stroke& stroke : letter.strokes) {
    mark(fmt::format("start{}", ++number), stroke.front());
    if (stroke.size() == 1) mark(fmt::format("tap{}", number), stroke.front());
    int count = 0;
    for (const Vec2 dot : GuideDots(stroke, letter.pen))
      mark(fmt::format("fixpart{}-{}", number, ++count), dot);
    mark(fmt::format("end{}", number), stroke.back());
  }
  const std::array<std::string, 3> lineNames{"line-base", "line-middle", "line-top"};
  for (size_t i = 0; i < lineNames.size(); ++i) {
    // The picture is cropped to the ink, so a line may lie outside it, and then it gets no mark.
    if (letter.lines[i] > 0 && letter.lines[i] < framed.height)
      mark(lineNames[i], {kMargin, letter.lines[i]});
  }
  return fmt::format("{{\"documentSize\":{{\"x\":{},\"y\":{}}},\"layers\":[\n{}\n]}}\n", framed.width,
                     framed.height, Join(layers, ",\n"));
}

std::string MaskPng(const FramedLetter& framed) {
  return DrawPng(framed.width, framed.height, [&letter = framed.letter](cairo_t* pen) {
    // Smoothed edges would blend the reds, and a pixel could no longer be matched to its stroke.
    cairo_set_antialias(pen, CAIRO_ANTIALIAS_NONE);
    // Last stroke first: where two cross, the pixels must be the earlier one's, or it could not be finished.
    for (int index = std::ssize(letter.strokes) - 1; index >= 0; --index) {
      cairo_set_source_rgb(pen, (255 - index) / 255.0, 1, 1);
      DrawStroke(pen, letter.strokes[index], letter.WidthOf(letter.strokes[index]));
    }
  });
}

std::string OutlinePng(const FramedLetter& framed) {
  return DrawPng(framed.width, framed.height, [&letter = framed.letter](cairo_t* pen) {
    cairo_set_source_rgb(pen, kOutlineColour.r, kOutlineColour.g, kOutlineColour.b);
    // With a pen of 50 this paints 62 wide and the loop below clears 46, which leaves a band of 8
    // on each side: 6 outside the ink and 2 inside.
    for (const Stroke& stroke : letter.strokes) {
      DrawStroke(pen, stroke, letter.WidthOf(stroke) + 2 * kOutlineOutside);
    }
    // Clearing waits until all strokes are painted; done stroke by stroke, a later one would leave
    // its band across an earlier one where they cross.
    cairo_set_operator(pen, CAIRO_OPERATOR_CLEAR);
    for (const Stroke& stroke : letter.strokes) {
      DrawStroke(pen, stroke, letter.WidthOf(stroke) - 2 * kOutlineInside);
    }
  });
}

}  // namespace tovin::tool
