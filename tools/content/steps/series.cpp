/*
 * Makes a series of pictures from a table: unindented lines name products, each with a mould, and
 * indented lines are rows of words. Each product is paired with each row in its range, and the
 * blanks in its pack, name and mould are filled from that row. Pictures that the blanks call for
 * come from the emoji set, as they are or repainted.
 */
#include "content/steps/series.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "content/core/xml_check.h"
#include "content/steps/emoji.h"
#include "content/steps/svg_paint.h"

namespace tovin::tool {
namespace {

// One picture to make from each row.
struct Product {
  std::string name;
  // Found relative to the folder of the series file.
  Path mould;
  std::string pack;
  std::vector<std::string> extraWords;  // Added to the end of every row.
  // Both ends are included, and the numbers are those of the whole file's rows, so `{n}` starts at
  // 3 for a product with `rows=3-5`.
  int firstRow = 1;
  int lastRow = 1 << 30;
};

struct Row {
  int number;
  std::vector<std::string> words;
  Place place;
};

int Number(std::string_view text, const Place& place, int base = 10) {
  int value = 0;
  const auto [stop, error] = std::from_chars(text.begin(), text.end(), value, base);
  // from_chars stops at the first character that does not fit, so `12a` is caught by where it
  // stopped and an empty text by the error.
  if (error != std::errc() || stop != text.end())
    throw SourceError(place, fmt::format("'{}' is not a number", text));
  return value;
}

Product ReadProduct(const Line& line) {
  const auto [name, recipe] = SplitAssignment(line);
  const std::vector<std::string> words = SplitWords(recipe, line.place);
  if (words.empty()) throw SourceError(line.place, "names no mould");
  Product product{name, line.place.file.parent_path() / words[0]};
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string_view word = words[i];
    if (word.starts_with("pack=")) {
      // For `rows=2-5` the dash is at 6, which gives the texts `2` and `5`. Words that match
      // neither option become extra words.
      product.pack = word.substr(5);
    } else if (const size_t dash = word.find('-'); word.starts_with("rows=") && dash != word.npos) {
      product.firstRow = Number(word.substr(5, dash - 5), line.place);
      product.lastRow = Number(word.substr(dash + 1), line.place);
    } else {
      product.extraWords.emplace_back(word);
    }
  }
  return product;
}

// The shapes with no paint of their own, so that they take that of the group round them.
std::string Unpainted(std::string shapes) {
  for (const char* paint : {"fill", "stroke", "stroke-width", "opacity", "fill-opacity"})
    shapes = Rewrite(std::move(shapes), paint, [](const std::string&) { return std::string(); });
  return shapes;
}

// The shapes in shades of one ink: the lighter a colour was, the more paper shows through.
std::string Inked(std::string shapes, const Rgb& ink, const Place& place) {
  const auto shade = [&](const std::string& paint) {
    // Leaves `none` and named colours as they are.
    if (!paint.starts_with('#')) return paint;
    const Rgb colour = ReadColour(paint, place);
    const double lightness = Lightness(colour);
    // At lightness 0.5, paper is 0.2375, so an ink channel of 0 becomes 60. The last factor
    // darkens shades below 0.5: at lightness 0.2, a channel of 200 rises to about 202 and is then
    // scaled by 0.7 to 141.
    const double paper = 0.95 * lightness * lightness;
    const auto mix = [&](int i) {
      return static_cast<int>((ink[i] + (255 - ink[i]) * paper) * std::min(1., 0.5 + lightness));
    };
    return fmt::format("#{:02x}{:02x}{:02x}", mix(0), mix(1), mix(2));
  };
  return Rewrite(Rewrite(std::move(shapes), "fill", shade), "stroke", shade);
}

// What stands for "{n}", "{2}", "{picture 1}", "{outline 1}" or "{inked 1 2}".
std::string Blank(std::string_view blank, const Row& row, const FileSet& emoji) {
  const std::vector<std::string> parts = SplitWords(blank, row.place);
  // Takes a position within the blank, whose word there is a column counted from 1. In `{inked 1
  // 2}`, column(1) reads the row's first word and column(2) its second.
  const auto column = [&](size_t part) -> const std::string& {
    // A missing part gets an index just past the end, and column 0 wraps round to a huge one, so
    // both fail the same test below.
    const size_t index = part < parts.size() ? Number(parts[part], row.place) - 1 : row.words.size();
    if (index >= row.words.size()) throw SourceError(row.place, fmt::format("has nothing for {{{}}}", blank));
    return row.words[index];
  };
  if (blank == "n") return std::to_string(row.number);
  if (parts.size() <= 1) return column(0);

  const auto found = emoji.find(column(1));
  if (found == emoji.end()) throw SourceError(row.place, NoSuchPicture(column(1), emoji));
  const std::string shapes = InnerShapes(found->second);
  if (parts[0] == "picture") return shapes;
  if (parts[0] == "outline") return Unpainted(shapes);
  if (parts[0] == "inked") return Inked(shapes, ReadColour(column(2), row.place), row.place);
  throw SourceError(row.place, fmt::format("its mould has the unknown blank {{{}}}", blank));
}

std::string Fill(std::string_view text, const Row& row, const FileSet& emoji) {
  std::string filled;
  // What has been filled in is not searched again, so braces inside a picture stay as they are,
  // while every opening brace in the mould itself starts a blank.
  for (size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw SourceError(row.place, "its mould has an unclosed blank");
    filled.append(text.substr(0, open)).append(Blank(text.substr(open + 1, close - open - 1), row, emoji));
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace

void AddSeries(const Path& file, const FileSet& emoji, Outputs& outputs) {
  std::vector<Product> products;
  std::vector<Row> rows;
  for (const Line& line : ReadLines(file)) {
    if (line.indented) {
      rows.push_back({static_cast<int>(rows.size()) + 1, SplitWords(line.text, line.place), line.place});
    } else {
      products.push_back(ReadProduct(line));
    }
  }
  // Starts after all lines are read, so rows count for products above and below them alike.
  for (const Product& product : products) {
    const std::string mould = ReadFile(product.mould);
    CheckXml(mould, product.mould);
    // A copy, because the extra words belong to this product and would otherwise pile up for the
    // next. They follow the row's own words: after a row of two, the first is `{3}`.
    for (Row row : rows) {
      if (row.number < product.firstRow || row.number > product.lastRow) continue;
      row.words.insert(row.words.end(), product.extraWords.begin(), product.extraWords.end());
      outputs.Add(Fill(product.pack, row, emoji), "art/" + Fill(product.name, row, emoji) + ".svg",
                  Fill(mould, row, emoji), row.place);
    }
  }
}

}  // namespace tovin::tool
