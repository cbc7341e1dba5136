/*
 * Turns the JSON text of a layout into tables keyed by stroke number. ReadLayoutMarks takes the
 * document size, then hands each layer's name and centre to a MarkReader, which picks a table by
 * the words in the name. JSON errors arrive as exceptions and leave as a message in `problem`; a
 * repeated start, end or tap stops the reading in the same way.
 */
#include "tracing/layout/layout_file.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/strings.h"

namespace tovin {
namespace {

using Json = nlohmann::json;

// A marker with this number is switched off.
constexpr int kIgnored = -1;
// Far beyond any picture, and small enough for whole-number arithmetic to be safe.
constexpr float kLargestNumber = 1e6f;

int WholeNumber(const Json& value) {
  // The clamp comes before the cast, because converting a double beyond the range of int is
  // undefined. Fractions are cut towards zero.
  return int(std::clamp<double>(value.get<double>(), -kLargestNumber, kLargestNumber));
}

// The centre of a marker's rectangle.
Vec2 GetPointsAsPerRect(const Json& rect, Vec2 documentSize) {
  // The sides run left, top, right, bottom, with y down. In a 100 by 100 document, 10, 20, 30, 40
  // has its middle at 20, 30 and becomes -30, 20.
  const auto side = [&rect](size_t index) { return WholeNumber(rect.at(index)); };
  return Vec2((side(0) + side(2)) / 2 - int(documentSize.x) / 2,
              int(documentSize.y) / 2 - (side(1) + side(3)) / 2);
}

std::string_view Before(std::string_view text, char stop) { return text.substr(0, text.find(stop)); }

int StrokeNumber(std::string_view name, std::string_view kind, char stop) {
  // "start2.png" is cut to "start2" and then to 2; "part1-3" stops at the dash and gives 1. A name
  // without a readable number gives 0.
  return ParseInt(Replace(Before(name, stop), kind, "")).value_or(0);
}

float Decimal(std::string_view text) {
  const float value = ParseFloat(text).value_or(0);
  // NaN fails this comparison as well and becomes 0, so the casts to int further down stay in
  // range.
  return std::abs(value) <= kLargestNumber ? value : 0;
}

// Files markers by their names.
struct MarkReader {
  LayoutMarks marks;

  // False when the stroke has a mark of that kind already.
  bool Read(std::string_view name, Vec2 point) {
    // The order of these tests matters: "fixpart" contains "part", so it has to be tried first.
    if (Contains(name, "start"))
      return AddMark(marks.startpointList, StrokeNumber(name, "start", '.'), point);
    if (Contains(name, "end")) return AddMark(marks.endpointList, StrokeNumber(name, "end", '.'), point);
    if (Contains(name, "box")) {
      AddRadius(name);
    } else if (Contains(name, "tap")) {
      return AddMark(marks.tappointList, StrokeNumber(name, "tap", '.'), point);
    } else if (Contains(name, "fixpart")) {
      AddMiddle(marks.fixpartPointsList, StrokeNumber(name, "fixpart", '-'), point);
    } else if (Contains(name, "part")) {
      AddMiddle(marks.partPointsList, StrokeNumber(name, "part", '-'), point);
    } else {
      AddRuling(name, point.y);
    }
    return true;
  }

  bool AddMark(std::map<int, Vec2>& table, int stroke, Vec2 point) {
    if (stroke == kIgnored) return true;
    // Only starts, ends and taps raise the stroke count. Part points alone do not make a stroke.
    marks.totalParts = std::max(marks.totalParts, stroke);
    return table.emplace(stroke, point).second;
  }

  static void AddMiddle(std::map<int, std::vector<Vec2>>& table, int stroke, Vec2 point) {
    if (stroke != kIgnored) table[stroke].push_back(point);
  }

  void AddRadius(std::string_view name) {
    const std::string_view stem = Before(name, '.'), number = Before(stem, '-');
    if (number == stem) return;
    // "box1-40" splits into "box1" and 40, and files 30 under stroke 1. "box-40" has no stroke
    // number and so lands on key 0. If a stroke has two boxes, the first one stays.
    const float size = Decimal(stem.substr(number.size() + 1));
    if (size != kIgnored)
      marks.erSizeList.emplace(int(Decimal(Replace(number, "box", ""))), int(size * 0.75f));
  }

  void AddRuling(std::string_view name, float height) {
    if (name.starts_with("pen-")) marks.penWidth = Decimal(Replace(name, "pen-", ""));
    if (name == "line-top") marks.lines.top = height;
    if (name == "line-middle") marks.lines.middle = height;
    if (name == "line-base") marks.lines.base = height;
  }
};

}  // namespace

std::optional<LayoutMarks> ReadLayoutMarks(std::string_view json, std::string& problem) {
  try {
    const Json root = Json::parse(json);
    const Json& size = root.at("documentSize");
    MarkReader reader;
    // This must be set before the layers are read, since every rectangle is measured from the
    // document's centre.
    reader.marks.documentSize = Vec2(WholeNumber(size.at("x")), WholeNumber(size.at("y")));
    for (const Json& layer : root.at("layers")) {
      const std::string name = layer.value("name", "");
      if (!reader.Read(name, GetPointsAsPerRect(layer.at("rect"), reader.marks.documentSize))) {
        problem = "\"" + name + "\" is marked twice";
        return std::nullopt;
      }
    }
    return reader.marks;
  } catch (const Json::exception& error) {
    problem = error.what();
    return std::nullopt;
  }
}

}  // namespace tovin
