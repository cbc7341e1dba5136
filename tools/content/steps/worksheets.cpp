#include "content/steps/worksheets.h"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "content/core/pictures.h"
#include "content/letters/stroke_file.h"
#include "content/steps/emoji.h"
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
constexpr float kDarkest = 0.22f;   // Paint darker than this stays black, as pupils do.
constexpr const char* kFont = "Andika";

// Shades of the page: all print on any printer.
constexpr const char* kInk = "#000";
constexpr const char* kGuide = "#9a9a9a";
constexpr const char* kModel = "#d9d9d9";

std::string F(float value) { return fmt::format("{:.1f}", value); }

// A picture in black outlines on white, to colour in.
std::string LineArt(std::string shapes, float strokeWidth) {
  for (const char* paint : {"opacity", "fill-opacity", "stroke-opacity"})
    shapes = Rewrite(std::move(shapes), paint, [](const std::string&) { return std::string(); });
  shapes = Rewrite(std::move(shapes), "fill", [](const std::string& paint) -> std::string {
    if (paint == "none") return paint;
    const bool dark = paint.starts_with('#') && Lightness(ReadColour(paint, {})) < kDarkest;
    return dark ? kInk : "#fff";
  });
  shapes = Rewrite(std::move(shapes), "stroke",
                   [](const std::string& paint) { return paint == "none" ? paint : std::string(kInk); });
  // A broad stroke drawn as a shape, such as an ear, would print as a black bar that cannot be colored.
  shapes = Rewrite(std::move(shapes), "stroke-width", [&](const std::string& width) {
    return F(std::min(std::strtof(width.c_str(), nullptr), strokeWidth));
  });
  return fmt::format(
      R"svg(<g fill="#fff" stroke="{}" stroke-width="{}" stroke-linejoin="round" stroke-linecap="round">{}</g>)svg",
      kInk, F(strokeWidth), shapes);
}

// The four numbers of a drawing's view box.
std::array<float, 4> ViewBox(const std::string& svg, const Place& place) {
  const size_t at = svg.find("viewBox=\"");
  std::array<float, 4> box{};
  if (at == svg.npos ||
      std::sscanf(svg.c_str() + at + 9, "%f %f %f %f", &box[0], &box[1], &box[2], &box[3]) != 4) {
    throw SourceError(place, "names a picture without a view box");
  }
  return box;
}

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
    const auto [x, y, width, height] = ViewBox(svg, place_);
    const float scale = size / std::max(width, height);
    body_ += fmt::format(R"svg(<g transform="translate({} {}) scale({}) translate({} {})">{}</g>)svg",
                         F(centre.x), F(centre.y), fmt::format("{:.4f}", scale), F(-x - width / 2),
                         F(-y - height / 2), LineArt(InnerShapes(svg), kLineArtWidth / scale));
  }

  // A letter of the English strokes, standing on `base` and `scale` times its written size.
  struct Placing {
    Vec2 base;
    float scale;
  };
  const Letter& FindLetter(std::string_view list, std::string_view name) const {
    for (const Letter& letter : letters_)
      if (letter.list == list && letter.name == name) return letter;
    throw SourceError(place_, fmt::format("names the letter {}, which English does not write", name));
  }

  // The letter large, grey, with a dotted middle to follow, each stroke's start numbered and its way shown.
  void ModelLetter(const Letter& letter, Placing at) {
    Strokes(letter, at, kModel, 1, "");
    Strokes(letter, at, kInk, 0.09f, "0.1 22");
    int number = 1;
    for (const Stroke& stroke : letter.strokes) StartMark(letter, stroke, at, number++);
  }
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

  Vec2 OnPage(Vec2 written, Placing at) const {
    return {at.base.x + written.x * at.scale, at.base.y - written.y * at.scale};
  }

  // Each stroke as a round-ended line, `width` times the pen wide.
  void Strokes(const Letter& letter, Placing at, const char* colour, float width, std::string_view dashes) {
    for (const Stroke& stroke : letter.strokes) {
      const Vec2 start = OnPage(stroke[0], at);
      std::string path = fmt::format("M{} {}", F(start.x), F(start.y));
      for (const Vec2 point : stroke) {
        const Vec2 placed = OnPage(point, at);
        path += fmt::format("L{} {}", F(placed.x), F(placed.y));
      }
      body_ += fmt::format(
          R"svg(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round")svg"
          R"svg( stroke-dasharray="{}"/>)svg",
          path, colour, F(letter.WidthOf(stroke) * at.scale * width), dashes.empty() ? "none" : dashes);
    }
  }

  // A dot where the stroke begins with its number beside it, and an arrow a little way along it.
  void StartMark(const Letter& letter, const Stroke& stroke, Placing at, int number) {
    const Vec2 start = OnPage(stroke[0], at);
    const float length = LengthOf(stroke);
    const Vec2 ahead =
        length > 0 ? OnPage(PointAlong(stroke, std::min(length, 40.f)), at) : start + Vec2{0, 1};
    const Vec2 heading = (ahead - start).Normalised();
    const Vec2 label = start - heading * (letter.pen * at.scale * 0.5f + 30) + Vec2{0, 14};
    body_ += fmt::format(R"svg(<circle cx="{}" cy="{}" r="14" fill="{}"/>)svg", F(start.x), F(start.y), kInk);
    body_ += fmt::format(
        R"svg(<text x="{}" y="{}" font-family="{}" font-size="40" font-weight="bold" text-anchor="middle" fill="{}">{}</text>)svg",
        F(label.x), F(label.y), kFont, kInk, number);
    if (length < letter.pen) return;
    const float along = std::min(length * 0.55f, length - 30);
    const Vec2 tip = OnPage(PointAlong(stroke, along + 24), at);
    const Vec2 back = OnPage(PointAlong(stroke, along - 24), at);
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

// "letter A red-apple": the capital and small letter to trace, a row of each, and the picture and a hollow
// capital to colour.
void TracingSheet(Page& page, const std::vector<std::string>& words, const Place& place) {
  if (words.size() != 3) throw SourceError(place, "a letter sheet is `letter <capital> <picture>`");
  const Letter& capital = page.FindLetter("capital", words[1]);
  std::string small = words[1];
  for (char& c : small) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const Letter& lower = page.FindLetter("small", small);

  constexpr float kModelScale = 1.1f, kRowScale = 0.42f;
  page.WritingLines(capital, {{0, 760}, kModelScale}, 110, 1130);
  page.ModelLetter(capital, {{370 - capital.Ink().Centre().x * kModelScale, 760}, kModelScale});
  page.ModelLetter(lower, {{860 - lower.Ink().Centre().x * kModelScale, 760}, kModelScale});

  for (const float base : {1040.f, 1290.f}) {
    page.WritingLines(capital, {{0, base}, kRowScale}, 110, 1130);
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
