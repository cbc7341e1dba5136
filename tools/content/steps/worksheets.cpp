#include "content/steps/worksheets.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "content/core/pictures.h"
#include "content/letters/stroke_file.h"
#include "content/steps/emoji.h"
#include "content/steps/line_art.h"
#include "content/steps/start_marks.h"
#include "content/steps/svg_paint.h"

namespace tovin::tool {
namespace {

// A4 at 150 dots an inch, upright. The thumbnail is sharp at twice the size it is shown.
constexpr int kPageWidth = 1240;
constexpr int kPageHeight = 1754;
constexpr int kThumbnailWidth = 360;
constexpr int kThumbnailHeight = kThumbnailWidth * kPageHeight / kPageWidth;

constexpr float kMargin = 50;
constexpr float kLineArtWidth = 5;  // Pixels, whatever the picture's own units.
constexpr const char* kFont = "Andika";

constexpr float kLabelDrop = 14;  // From a start number's middle to its base line.

// Shades of the page: all print on any printer.
constexpr const char* kInk = "#000";
constexpr const char* kGuide = "#9a9a9a";
constexpr const char* kModel = "#d9d9d9";

std::string F(float value) { return fmt::format("{:.1f}", value); }

class Page {
 public:
  Page(const SheetSources& sources, const std::vector<Letter>& letters, Place place)
      : sources_(sources), letters_(letters), place_(std::move(place)) {
    NameLine();
  }

  // Printed, the whole sheet is paper; shown, only what lies within its frame.
  std::string Svg(bool printed) const {
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
        R"svg(<rect width="{0}" height="{1}" fill="{2}"/>{3}</svg>)svg",
        kPageWidth, kPageHeight, printed ? "#fff" : "none", body_);
  }

  // The emoji of that name, or a drawing of the assets such as "party/tovin", as line art `size` across.
  void Picture(const std::string& name, Vec2 centre, float size) {
    const std::string svg = Drawing(name);
    const ViewBox box = ReadViewBox(svg, place_);
    const auto [x, y, width, height] = box;
    const float scale = size / std::max(width, height);
    body_ += fmt::format(R"svg(<g transform="translate({} {}) scale({}) translate({} {})">{}</g>)svg",
                         F(centre.x), F(centre.y), fmt::format("{:.4f}", scale), F(-x - width / 2),
                         F(-y - height / 2), LineArt(InnerShapes(svg), box, kLineArtWidth / scale));
  }

  const Letter& FindLetter(std::string_view list, std::string_view name) const {
    for (const Letter& letter : letters_)
      if (letter.list == list && letter.name == name) return letter;
    throw SourceError(place_, fmt::format("names the letter {}, which English does not write", name));
  }

  // The letter large, grey, with a dotted middle to follow, each stroke's start numbered and its way shown.
  void ModelLetter(const Letter& letter, Placing at) {
    Strokes(letter, at, kModel, 1, "");
    Strokes(letter, at, kInk, 0.09f, "0.1 22");
    const StartMarks marks = PlanStartMarks(letter, at);
    for (size_t i = 0; i < letter.strokes.size(); ++i) StartMark(letter, i, marks, at);
  }
  // What a model letter covers with its starts' dots and numbers.
  Rect ModelBox(const Letter& letter, Placing at) const { return PlanStartMarks(letter, at).box; }
  // Dotted, to write over.
  void DottedLetter(const Letter& letter, Placing at) { Strokes(letter, at, kGuide, 0.14f, "0.1 17"); }
  // A hollow letter, to colour in.
  void HollowLetter(const Letter& letter, Placing at) {
    Strokes(letter, at, kInk, 1, "");
    Strokes(letter, at, "#fff", 1 - 2 * kLineArtWidth / (letter.pen * at.scale), "");
  }

  // The top, middle and base lines of the school writing paper.
  void WritingLines(const Letter& letter, Placing at, float from, float to) {
    const auto line = [&](float height, const char* colour, const char* dashes) {
      const float y = at.base.y - height * at.scale;
      body_ +=
          fmt::format(R"svg(<path d="M{} {}H{}" stroke="{}" stroke-width="3" stroke-dasharray="{}"/>)svg",
                      F(from), F(y), F(to), colour, dashes);
    };
    line(letter.lines[2], kGuide, "");
    line(letter.lines[1], kGuide, "14 10");
    line(letter.lines[0], kInk, "");
  }

  // A dotted way to follow from a start dot, through points given from left to right.
  void DottedWay(const std::vector<Vec2>& points) {
    std::string path = fmt::format("M{} {}", F(points[0].x), F(points[0].y));
    for (const Vec2 point : points) path += fmt::format("L{} {}", F(point.x), F(point.y));
    body_ += fmt::format(
        R"svg(<path d="{}" fill="none" stroke="{}" stroke-width="9" stroke-linecap="round" stroke-linejoin="round" )svg"
        R"svg(stroke-dasharray="0.1 22"/><circle cx="{}" cy="{}" r="15" fill="{}"/>)svg",
        path, kInk, F(points[0].x), F(points[0].y), kInk);
  }

 private:
  void NameLine() {
    body_ += fmt::format(
        R"svg(<rect x="{0}" y="{0}" width="{1}" height="{2}" rx="60" fill="#fff" stroke="{3}" )svg"
        R"svg(stroke-width="6"/>)svg",
        F(kMargin), F(kPageWidth - 2 * kMargin), F(kPageHeight - 2 * kMargin), kInk);
    Picture("pencil", {140, 150}, 90);
    body_ += fmt::format(
        R"svg(<path d="M210 185H1120" stroke="{}" stroke-width="4" stroke-linecap="round"/>)svg", kInk);
  }

  // Each stroke as a round-ended line, `width` times the pen wide.
  void Strokes(const Letter& letter, Placing at, const char* colour, float width, std::string_view dashes) {
    for (const Stroke& stroke : letter.strokes) {
      const Vec2 start = at.OnPage(stroke[0]);
      std::string path = fmt::format("M{} {}", F(start.x), F(start.y));
      for (const Vec2 point : stroke) {
        const Vec2 placed = at.OnPage(point);
        path += fmt::format("L{} {}", F(placed.x), F(placed.y));
      }
      body_ += fmt::format(
          R"svg(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round")svg"
          R"svg( stroke-dasharray="{}"/>)svg",
          path, colour, F(letter.WidthOf(stroke) * at.scale * width), dashes.empty() ? "none" : dashes);
    }
  }

  // A dot where the stroke begins with its number beside it, and an arrow a little way along it.
  void StartMark(const Letter& letter, size_t index, const StartMarks& marks, Placing at) {
    const Stroke& stroke = letter.strokes[index];
    const Vec2 dot = marks.dots[index], label = marks.labels[index];
    body_ += fmt::format(R"svg(<circle cx="{}" cy="{}" r="{}" fill="{}"/>)svg", F(dot.x), F(dot.y),
                         F(kDotRadius), kInk);
    body_ += fmt::format(
        R"svg(<text x="{}" y="{}" font-family="{}" font-size="40" font-weight="bold" text-anchor="middle" fill="{}">{}</text>)svg",
        F(label.x), F(label.y + kLabelDrop), kFont, kInk, index + 1);
    if (!marks.arrows[index]) return;
    const float along = *marks.arrows[index];
    const Vec2 tip = at.OnPage(PointAlong(stroke, along + kArrowReach));
    const Vec2 back = at.OnPage(PointAlong(stroke, along - kArrowReach));
    const Vec2 way = (tip - back).Normalised();
    const Vec2 side = way.Perpendicular() * 16;
    const Vec2 tail = tip - way * 34;
    body_ +=
        fmt::format(R"svg(<path d="M{} {}L{} {}L{} {}z" fill="{}"/>)svg", F(tip.x), F(tip.y),
                    F(tail.x + side.x), F(tail.y + side.y), F(tail.x - side.x), F(tail.y - side.y), kInk);
  }

  std::string Drawing(const std::string& name) const {
    if (const auto found = sources_.emoji.find(name); found != sources_.emoji.end()) return found->second;
    for (const Asset& asset : sources_.assets) {
      if (asset.kind == "art" && asset.path == Path(name + ".svg")) return ReadFile(asset.file);
    }
    throw SourceError(place_, NoSuchPicture(name, sources_.emoji));
  }

  const SheetSources& sources_;
  const std::vector<Letter>& letters_;
  Place place_;
  std::string body_;
};

// The writing lines run across the frame with a margin, and the large pair keeps within them, between the
// name line and the rows.
constexpr float kLinesFrom = 110, kLinesTo = kPageWidth - kLinesFrom;
constexpr Rect kModelRoom{{kLinesFrom, 215}, {kLinesTo - kLinesFrom, 640}};
constexpr float kModelScale = 1.1f;  // Times the letters' written size, as large as a wide pair allows.
constexpr float kPairGap = 70;
constexpr float kModelBase = 760;
constexpr float kCapitalCentre = 370, kSmallCentre = 860;  // Of each letter's ink, where they fit there.

// The capital and small letter as large as the room takes, with their starts' numbers: each over its half of
// the page where there is room, else side by side in the middle.
std::pair<Placing, Placing> FitModelPair(const Page& page, const Letter& capital, const Letter& small) {
  float scale = kModelScale;
  const auto boxes = [&](float at) {
    return std::pair{page.ModelBox(capital, {{0, kModelBase}, at}),
                     page.ModelBox(small, {{0, kModelBase}, at})};
  };
  const auto fits = [&](float at) {
    const auto [left, right] = boxes(at);
    return left.size.x + kPairGap + right.size.x <= kModelRoom.size.x &&
           std::max(left.size.y, right.size.y) <= kModelRoom.size.y &&
           std::max(left.Max().y, right.Max().y) - std::min(left.min.y, right.min.y) <= kModelRoom.size.y;
  };
  while (!fits(scale)) scale *= 0.97f;  // The numbers keep their size, so the pair shrinks by steps.

  const auto [left, right] = boxes(scale);
  float capitalX = kCapitalCentre - capital.Ink().Centre().x * scale;
  float smallX = kSmallCentre - small.Ink().Centre().x * scale;
  if (capitalX + left.min.x < kModelRoom.min.x || smallX + right.Max().x > kModelRoom.Max().x ||
      capitalX + left.Max().x + kPairGap > smallX + right.min.x) {
    const float start = kModelRoom.Centre().x - (left.size.x + kPairGap + right.size.x) / 2;
    capitalX = start - left.min.x;
    smallX = start + left.size.x + kPairGap - right.min.x;
  }
  // A small letter that hangs below the line lifts the pair.
  const float bottom = std::max(left.Max().y, right.Max().y), top = std::min(left.min.y, right.min.y);
  const float base =
      kModelBase - std::max(0.f, bottom - kModelRoom.Max().y) + std::max(0.f, kModelRoom.min.y - top);
  return {{{capitalX, base}, scale}, {{smallX, base}, scale}};
}

// "letter A red-apple": the capital and small letter to trace, a row of each, and the picture and a hollow
// capital to colour.
void TracingSheet(Page& page, const std::vector<std::string>& words, const Place& place) {
  if (words.size() != 3) throw SourceError(place, "a letter sheet is `letter <capital> <picture>`");
  const Letter& capital = page.FindLetter("capital", words[1]);
  std::string small = words[1];
  for (char& c : small) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const Letter& lower = page.FindLetter("small", small);

  constexpr float kRowScale = 0.42f;
  const auto [capitalAt, smallAt] = FitModelPair(page, capital, lower);
  page.WritingLines(capital, {{0, capitalAt.base.y}, capitalAt.scale}, kLinesFrom, kLinesTo);
  page.ModelLetter(capital, capitalAt);
  page.ModelLetter(lower, smallAt);

  for (const float base : {1040.f, 1290.f}) {
    page.WritingLines(capital, {{0, base}, kRowScale}, kLinesFrom, kLinesTo);
    const Letter& shown = base < 1100 ? capital : lower;
    const float step = (shown.Ink().size.x + 150) * kRowScale;
    for (float x = 150; x + shown.Ink().size.x * kRowScale < 1120; x += step)
      page.DottedLetter(shown, {{x - shown.Ink().min.x * kRowScale, base}, kRowScale});
  }

  page.Picture(words[2], {400, 1520}, 300);
  constexpr float kHollowScale = 0.62f;
  page.HollowLetter(capital, {{850 - capital.Ink().Centre().x * kHollowScale, 1650}, kHollowScale});
}

// "ways bee sunflower dog bone ...": pairs of pictures joined by dotted ways of four kinds, straight, wavy,
// pointed and looped, for the hand that is not yet writing letters.
void WaysSheet(Page& page, const std::vector<std::string>& words, const Place& place) {
  constexpr int kWays = 4;
  if (words.size() != 1 + 2 * kWays) throw SourceError(place, "a ways sheet names four pairs of pictures");
  constexpr float kTop = 330, kRowHeight = 360, kFrom = 310, kTo = 930, kPoints = 96;
  for (int row = 0; row < kWays; ++row) {
    const float y = kTop + row * kRowHeight;
    std::vector<Vec2> points;
    for (int i = 0; i <= kPoints; ++i) {
      const float t = i / kPoints;
      const float phase = t * 2 * std::numbers::pi_v<float> * 3;
      float x = kFrom + (kTo - kFrom) * t, dy = 0;
      if (row == 1) dy = 55 * std::sin(phase);
      if (row == 2) dy = 60 * (2 * std::abs(2 * (t * 4 - std::floor(t * 4 + 0.5f))) - 1);
      if (row == 3) {
        x += 45 * std::sin(phase * 1.5f);
        dy = -50 * std::cos(phase * 1.5f) + 50 * std::cos(0);
      }
      points.push_back({x, y + dy});
    }
    page.DottedWay(points);
    page.Picture(words[1 + 2 * row], {180, y}, 190);
    page.Picture(words[2 + 2 * row], {1060, y}, 190);
  }
}

// "colour party/tovin sun drum ball": a large picture and a row of small ones.
void ColouringPage(Page& page, const std::vector<std::string>& words, const Place& place) {
  if (words.size() < 2) throw SourceError(place, "a colouring page names its pictures");
  page.Picture(words[1], {620, 760}, 860);
  const size_t small = words.size() - 2;
  for (size_t i = 0; i < small; ++i)
    page.Picture(words[2 + i], {kPageWidth * (i + 1.f) / (small + 1), 1450}, 300);
}

// "friends a b c d": four pictures of equal size.
void FriendsPage(Page& page, const std::vector<std::string>& words, const Place& place) {
  if (words.size() != 5) throw SourceError(place, "a friends page names four pictures");
  for (size_t i = 0; i < 4; ++i)
    page.Picture(words[1 + i], {i % 2 == 0 ? 350.f : 890.f, i < 2 ? 620.f : 1260.f}, 500);
}

std::string Draw(const std::string& svg, int width, int height, const Cache& cache, const Place& place) {
  const std::string description = fmt::format("worksheet {}x{}\n{}", width, height, svg);
  if (std::optional<std::string> png = cache.Find(description)) return *png;
  const std::string png = SvgToPng(svg, width, height, place);
  cache.Store(description, png);
  return png;
}

}  // namespace

void AddWorksheets(const Asset& sheets, const SheetSources& sources, Outputs& outputs) {
  const Path folder = Path("art") / sheets.path.parent_path();
  const std::vector<Letter> letters = ReadLetters(sources.languagesFolder / "en");
  for (const Line& line : ReadLines(sheets.file)) {
    const auto [name, recipe] = SplitAssignment(line);
    const std::vector<std::string> words = SplitWords(recipe, line.place);
    Page page(sources, letters, line.place);
    if (words.empty()) {
      throw SourceError(line.place, "says nothing of its page");
    } else if (words[0] == "letter") {
      TracingSheet(page, words, line.place);
    } else if (words[0] == "ways") {
      WaysSheet(page, words, line.place);
    } else if (words[0] == "colour") {
      ColouringPage(page, words, line.place);
    } else if (words[0] == "friends") {
      FriendsPage(page, words, line.place);
    } else {
      throw SourceError(line.place, "is a page of an unknown kind: letter, ways, colour or friends");
    }
    outputs.Add(sheets.pack, (folder / (name + ".png")).string(),
                Draw(page.Svg(true), kPageWidth, kPageHeight, sources.cache, line.place), line.place);
    outputs.Add(kBuiltIn, (folder / (name + "_thumbnail.png")).string(),
                Draw(page.Svg(false), kThumbnailWidth, kThumbnailHeight, sources.cache, line.place),
                line.place);
  }
}

}  // namespace tovin::tool
