#include "content/letters/writing_drawings.h"

#include <fmt/core.h>

#include <algorithm>

#include "content/letters/svg_strokes.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

// A pair stands between the page's top and base lines, which are this many pixels apart, its ink touching
// them.
constexpr float kLinesApart = 160;
// The screen lowers a pair with a tail by this many pixels; its body must still come between the lines.
constexpr float kTailDrop = 30;
constexpr float kLetterGap = 56;
// The widest pair that leaves room on both sides of the page's lines, which are 416 pixels long. A wider
// pair, such as Ww, is drawn a little smaller than the lines.
constexpr float kWidestPair = 368;
constexpr float kMargin = 2;
constexpr std::string_view kInk = "#3B2A4A";

// The accented forms that the screen looks for in a plain letter's drawing.
const std::map<std::string, std::vector<std::string>> kAccentedForms = {
    {"A", {"Ä", "Å", "Ă"}}, {"C", {"Ç"}}, {"G", {"Ğ"}}, {"I", {"İ"}},
    {"N", {"Ñ"}},           {"O", {"Ö"}}, {"S", {"Ş"}}, {"U", {"Ü"}}};

struct Node {
  std::string id;
  Letter shape;
};

const Letter* Find(const std::vector<Letter>& letters, std::string_view name) {
  const auto found = std::ranges::find(letters, name, &Letter::name);
  return found == letters.end() ? nullptr : &*found;
}

// What an accented letter adds to its plain one.
Letter MarksOf(Letter accented, const Letter& plain) {
  const size_t shared = plain.strokes.size();
  if (accented.strokes.size() <= shared ||
      !std::equal(plain.strokes.begin(), plain.strokes.end(), accented.strokes.begin())) {
    throw SourceError(accented.place,
                      fmt::format("{} must be 'use {}' and then its marks", accented.name, plain.name));
  }
  accented.strokes.erase(accented.strokes.begin(), accented.strokes.begin() + shared);
  return accented;
}

// Pixels to a unit of the letters, from the base line of a capital to its top and the pen's width.
float ScaleOf(const Letter& capital) {
  return kLinesApart / (capital.lines[2] - capital.lines[0] + capital.pen);
}

// `centre`, in the letters' units, comes to the middle of the drawing.
std::string ToSvg(const std::vector<Node>& nodes, Vec2 centre, float scale) {
  Vec2 reach;
  for (const Node& node : nodes) {
    const Rect ink = node.shape.Ink();
    for (const Vec2 corner : {ink.min - centre, ink.Max() - centre}) {
      reach = {std::max(reach.x, std::abs(corner.x)), std::max(reach.y, std::abs(corner.y))};
    }
  }
  const Vec2 half(std::ceil(reach.x * scale + kMargin), std::ceil(reach.y * scale + kMargin));
  const Matrix toPixels = Matrix::Of(half, 0, {scale, -scale}) * Matrix::Of(-centre);
  std::string svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
      half.x * 2, half.y * 2);
  for (const Node& node : nodes) {
    const Letter shape = node.shape.Transformed(toPixels);
    svg +=
        fmt::format("\n<g id=\"{}\" stroke=\"{}\">{}</g>", node.id, kInk, SvgStrokes(shape, shape.strokes));
  }
  return svg + "\n</svg>\n";
}

std::string PairSvg(const Letter& capital, const Letter& small, const std::vector<Letter>& letters) {
  const Matrix beside = Matrix::Of({capital.Ink().Max().x + kLetterGap - small.Ink().min.x, 0});
  std::vector<Node> nodes{{"Letter", capital}, {"Letter1", small.Transformed(beside)}};
  Letter pair = capital;
  pair.strokes.insert(pair.strokes.end(), nodes[1].shape.strokes.begin(), nodes[1].shape.strokes.end());

  if (kAccentedForms.contains(capital.name)) {
    for (const std::string& form : kAccentedForms.at(capital.name)) {
      if (const Letter* upper = Find(letters, form)) nodes.push_back({form, MarksOf(*upper, capital)});
      // The small form of İ is the plain i.
      if (const Letter* lower = Find(letters, ToLower(form)); lower && lower->name != small.name) {
        nodes.push_back({lower->name, MarksOf(*lower, small).Transformed(beside)});
      }
    }
  }
  const float scale = std::min(ScaleOf(capital), kWidestPair / pair.Ink().size.x);
  const float body = (capital.lines[0] + capital.lines[2]) / 2;
  const bool hasTail = pair.Ink().min.y < capital.lines[0] - capital.pen;
  return ToSvg(nodes, {pair.Ink().Centre().x, hasTail ? body - kTailDrop / scale : body}, scale);
}

}  // namespace

FileSet WritingDrawings(const std::vector<Letter>& letters) {
  FileSet files;
  for (char code = 'A'; code <= 'Z'; ++code) {
    const std::string name(1, code);
    const Letter* capital = Find(letters, name);
    const Letter* small = Find(letters, ToLower(name));
    if (capital && small) files[name + ".svg"] = PairSvg(*capital, *small, letters);
  }
  if (const Letter* sharpS = Find(letters, "ß")) {
    files["B1.svg"] = ToSvg({{"Letter", *sharpS}}, sharpS->Ink().Centre(), ScaleOf(*sharpS));
  }
  return files;
}

}  // namespace tovin::tool
