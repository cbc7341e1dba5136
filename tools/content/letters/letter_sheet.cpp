/*
 * Lays the framed letters out in a grid as one SVG and renders that to a PNG. Each cell stacks its
 * ruled lines, printed form, strokes and guides in that order, and as SVG paints later elements
 * over earlier ones, the order decides what stays visible. Positions are in the framed letter's
 * pixels until the whole sheet is scaled at the end.
 */
#include "content/letters/letter_sheet.h"

#include <fmt/core.h>

#include "content/core/pictures.h"
#include "content/letters/printed_form.h"
#include "content/letters/svg_strokes.h"
#include "content/letters/tracing_files.h"

namespace tovin::tool {
namespace {

// The side of a grid cell before scaling. A frame larger than this would spill into the
// neighbouring cells.
constexpr int kCell = 560;
constexpr double kZoom = 0.6;
constexpr float kNumberAlong = 34;
constexpr std::array<std::string_view, 5> kStrokeColours{"#F0475A", "#2090E0", "#3E9E2C", "#E88F00",
                                                         "#8A52DC"};

std::string Document(const std::string& body, int width, int height) {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", width, height,
                     body);
}

std::string Guide(const Letter& letter, size_t index) {
  const Stroke& stroke = letter.strokes[index];
  const std::vector<Vec2> dots = GuideDots(stroke, letter.pen);
  // The colours come round again after five strokes, so the sixth has the colour of the first.
  std::string svg = fmt::format(R"(<g fill="{}">)", kStrokeColours[index % kStrokeColours.size()]);
  for (const Vec2 dot : dots) svg += fmt::format(R"(<circle cx="{}" cy="{}" r="5"/>)", dot.x, dot.y);
  if (!dots.empty()) {
    // The arrowhead is drawn pointing right with its tip just past the origin, then moved to the
    // last dot and turned towards the stroke's end. A stroke without dots gets only its number.
    svg += fmt::format(R"svg(<path d="M4 0L-26 14V-14Z" transform="translate({} {}) rotate({})"/>)svg",
                       dots.back().x, dots.back().y, (stroke.back() - dots.back()).Angle());
  }
  const Vec2 badge = PointAlong(stroke, kNumberAlong);
  return svg + fmt::format(R"(<circle cx="{0}" cy="{1}" r="17"/><text x="{0}" y="{1}" dy="10" fill="white" )"
                           R"(font-family="Andika" font-weight="bold" font-size="28" text-anchor="middle">)"
                           "{2}</text></g>",
                           badge.x, badge.y, index + 1);
}

std::string Cell(const FramedLetter& framed, const PrintFont& font) {
  const Letter& letter = framed.letter;
  std::string svg;
  for (const float height : letter.lines) {
    // Skips lines above the frame or below the lowest ink.
    if (height < 0 || height > letter.Ink().Max().y) continue;
    svg += fmt::format(R"(<path d="M0 {}h{}" stroke="#BFE0F5" stroke-width="3"/>)", height,
                       letter.Ink().Max().x);
  }
  svg += R"(<g opacity=".3">)" + PrintedForm(framed, font) + "</g>";
  svg += R"(<g stroke="#FFC94D" opacity=".55">)" + SvgStrokes(letter, letter.strokes) + "</g>";
  for (size_t index = 0; index < letter.strokes.size(); ++index) svg += Guide(letter, index);
  return svg;
}

}  // namespace

std::string LetterSheet(const std::vector<Letter>& letters, const PrintFont& font) {
  const int count = std::ssize(letters);
  // The factor makes the grid wider than tall. Ten letters give the root of 13, about 3.6, so 4
  // columns and (10 + 3) / 4 = 3 rows: 2240 by 1680, or 1344 by 1008 once scaled.
  const int columns = std::max(1, int(std::ceil(std::sqrt(count * 1.3))));
  const int width = columns * kCell, height = (count + columns - 1) / columns * kCell;
  std::string body = R"(<rect width="100%" height="100%" fill="white"/>)";
  for (int index = 0; index < count; ++index) {
    const FramedLetter framed = Frame(letters[index]);
    // Centres the frame in its cell. With 4 columns, index 5 is in column 1 of row 1, so a frame
    // 400 wide starts at 560 + 80 = 640 across.
    body += fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg",
                        index % columns * kCell + (kCell - framed.width) / 2,
                        index / columns * kCell + (kCell - framed.height) / 2, Cell(framed, font));
  }
  // The view box keeps the full size while the PNG is smaller, which does the scaling. `at(0)`
  // throws on an empty list, so callers must pass at least one letter.
  return SvgToPng(Document(body, width, height), int(width * kZoom), int(height * kZoom),
                  {letters.at(0).place.file});
}

}  // namespace tovin::tool
