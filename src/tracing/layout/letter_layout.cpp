/*
 * Builds traceable strokes from the tables of a layout file and refuses the whole layout if one
 * stroke fails. Parse checks the picture, then has AddStroke resolve each number in turn: its ends
 * or tap, its brush, and the points to follow. Those come from a spline through the marks, sampled
 * by CentreLine, and OnMask holds both marks and samples inside the picture.
 */
#include "tracing/layout/letter_layout.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "tracing/layout/curves.h"

namespace tovin {
namespace {

constexpr int kDefaultEraseRadius = 90;
constexpr float kPointsPerPixel = 0.5f;
// With fewer, a stroke's arrow has no direction.
constexpr size_t kFewestPoints = 3;
constexpr float kLargestDocument = 8192;

template <class T>
T ValueOr(const std::map<int, T>& table, int stroke, T otherwise = {}) {
  const auto found = table.find(stroke);
  return found == table.end() ? otherwise : found->second;
}

// A mark on the very centre counts as absent.
std::optional<Vec2> Mark(const std::map<int, Vec2>& table, int stroke) {
  // A stroke missing from the table also yields the zero vector, so one test covers both cases.
  const Vec2 point = ValueOr(table, stroke);
  return point == Vec2() ? std::nullopt : std::optional(point);
}

bool OnMask(const LetterLayout& layout, const std::vector<Vec2>& points) {
  return std::all_of(points.begin(), points.end(), [&layout](Vec2 point) {
    const Vec2 pixel = layout.ToTexture(point);
    // The far edges are excluded: a mask 100 wide takes x from -50 up to, but not including, 50.
    return pixel.x >= 0 && pixel.y >= 0 && pixel.x < layout.size.x && pixel.y < layout.size.y;
  });
}

std::vector<Vec2> CentreLine(std::vector<Vec2> controlPoints) {
  const SplineCurve curve(std::move(controlPoints));
  // A curve of 300 pixels gets 150 divisions and 151 points, of which 150 remain once the end is
  // dropped. The steps are equal in t, so the spacing is only an average.
  std::vector<Vec2> points = curve.GetPoints(int(curve.GetLength() * kPointsPerPixel));
  points.pop_back();
  return points;
}

// Answers what is wrong with the stroke, or nothing once it is added.
const char* AddStroke(LetterLayout& layout, const LayoutMarks& marks, int number) {
  const std::optional<Vec2> start = Mark(marks.startpointList, number);
  const std::optional<Vec2> end = Mark(marks.endpointList, number);
  LetterStroke stroke;
  stroke.tap = Mark(marks.tappointList, number);
  if (!stroke.tap && !(start && end)) return "has neither a tap nor both ends";
  stroke.start = start ? *start : *stroke.tap;
  stroke.end = end ? *end : *stroke.tap;
  stroke.fixedPoints = ValueOr(marks.fixpartPointsList, number);
  // The stroke's own radius wins, then the shared one under key 0, then the default.
  stroke.eraseRadius = ValueOr(marks.erSizeList, number, ValueOr(marks.erSizeList, 0, kDefaultEraseRadius));
  if (stroke.eraseRadius <= 0) return "has a brush of no size";

  // Fixed points, when there are any, replace the part points altogether as the curve's control
  // points.
  std::vector<Vec2> through = ValueOr(marks.fixpartPointsList, number, ValueOr(marks.partPointsList, number));
  through.insert(through.begin(), stroke.start);
  through.push_back(stroke.end);
  // Checking the marks before the curve is built keeps its length, and so its number of points,
  // within bounds. The samples are checked again below because a spline can swing outside its
  // control points.
  if (!OnMask(layout, through)) return "is marked outside the picture";
  stroke.points = stroke.tap ? std::vector{*stroke.tap} : CentreLine(std::move(through));
  // CentreLine leaves as many points as there were divisions, so a stroke needs a length of about
  // 6 pixels.
  if (!stroke.tap && stroke.points.size() < kFewestPoints) return "is too short";
  if (!OnMask(layout, stroke.points)) return "leaves the picture";
  layout.strokes.push_back(std::move(stroke));
  return nullptr;
}

}  // namespace

std::optional<LetterLayout> LetterLayout::Parse(std::string_view json, std::string& problem) {
  const std::optional<LayoutMarks> marks = ReadLayoutMarks(json, problem);
  if (!marks) return std::nullopt;
  LetterLayout layout{.size = marks->documentSize, .lines = marks->lines, .penWidth = marks->penWidth};
  // A size of zero needs no test here, because OnMask then refuses every point.
  if (marks->totalParts == 0 || std::max(layout.size.x, layout.size.y) > kLargestDocument) {
    problem = marks->totalParts == 0 ? "there is no stroke" : "the picture is too large";
    return std::nullopt;
  }
  // The numbers must run without a gap: with marks for 1 and 3 only, stroke 2 fails and the layout
  // with it.
  for (int number = 1; number <= marks->totalParts; ++number) {
    if (const char* fault = AddStroke(layout, *marks, number)) {
      problem = "stroke " + std::to_string(number) + " " + fault;
      return std::nullopt;
    }
  }
  return layout;
}

std::string LayoutFileId(std::string_view loadName) {
  const auto isLatin = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // A single character outside a to z keeps the whole name as it is, capitals included.
  return std::all_of(loadName.begin(), loadName.end(), isLatin) ? ToLower(loadName) : std::string(loadName);
}

}  // namespace tovin
