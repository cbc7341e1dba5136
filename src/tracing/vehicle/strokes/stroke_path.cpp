/*
 * Turns a letter's layout into the paths that are traced. For each stroke, LetterPaths::Of takes
 * the guide dots, pulls the end ones onto nearby marks, carries the line on beyond its ends and
 * fits a spline. Without a correction one point is added at each end, and since the spline leaves
 * out the outermost points, it then goes through just the original dots.
 */
#include "tracing/vehicle/strokes/stroke_path.h"

#include <algorithm>

#include "tracing/common/guide_dots.h"

namespace tovin {
namespace {

constexpr int kFewestKnots = 3;
constexpr float kNearAMark = 10;
constexpr float kSmallestProps = 0.7f;

// Repeats the last step and adds half of its change from the step before, so that a bend goes on.
// From (0,0), (10,0), (20,4) the steps are (10,0) and (10,4), which gives (30,8) plus (0,2), that
// is (30,10).
Vec2 Beyond(Vec2 end, Vec2 second, Vec2 third) {
  const Vec2 step = end - second;
  return end + step + (step - (second - third)) * 0.5f;
}

std::vector<Vec2> DotsOf(const LetterStroke& stroke) {
  std::vector<Vec2> dots;
  for (const GuideDot& dot : GuideDotsOf(stroke)) dots.push_back(dot.point);
  // Two strokes make a clean corner only if both reach their marks.
  if (Distance(dots.front(), stroke.start) < kNearAMark) dots.front() = stroke.start;
  if (Distance(dots.back(), stroke.end) < kNearAMark) dots.back() = stroke.end;
  return dots;
}

// The outermost point at each end is no knot, and gets no dot unless it had one.
StrokePath PathOf(const std::vector<Vec2>& dots, const CurrentPartRelatedData& extra) {
  if (std::ssize(dots) < kFewestKnots) return {dots, {}};
  const int before = extra.pointsToAddAtStart;
  const int after = extra.pointsToAddAtEnd;
  const std::vector<Vec2> points = AddAdditionalPointsToTracePoints(dots, before, after);
  const Spline spline(std::vector(points.begin() + 1, points.end() - 1));
  // Three dots with nothing added leave one point for the spline, so it is then fitted to the dots
  // themselves. If that gives too few knots as well, the empty spline makes the stroke a tap.
  if (std::ssize(spline.Knots()) >= kFewestKnots)
    return {{points.begin() + (before > 0), points.end() - (after > 0)}, spline};
  const Spline plain(dots);
  return {dots, std::ssize(plain.Knots()) >= kFewestKnots ? plain : Spline()};
}

}  // namespace

std::vector<Vec2> AddAdditionalPointsToTracePoints(std::vector<Vec2> points, int pointsToAddStart,
                                                   int pointsToAddEnd) {
  for (int added = 0; added < pointsToAddStart; ++added)
    points.insert(points.begin(), Beyond(points[0], points[1], points[2]));
  for (int added = 0; added < pointsToAddEnd; ++added) {
    // Taken anew each time, since push_back can invalidate it.
    const auto last = points.rbegin();
    points.push_back(Beyond(last[0], last[1], last[2]));
  }
  return points;
}

LetterPaths LetterPaths::Of(const LetterLayout& layout,
                            const std::vector<CurrentPartRelatedData>& extraPoints) {
  LetterPaths letter;
  if (layout.penWidth > 0) letter.penWidth = layout.penWidth;
  for (const LetterStroke& stroke : layout.strokes) {
    const int number = std::ssize(letter.strokes) + 1;
    const auto extra = std::find_if(extraPoints.begin(), extraPoints.end(),
                                    [number](const auto& entry) { return entry.currentPart == number; });
    letter.strokes.push_back(
        PathOf(DotsOf(stroke), extra == extraPoints.end() ? CurrentPartRelatedData() : *extra));
  }
  return letter;
}

// A pen of 37 gives 0.5, raised to 0.7; one of 148 gives 2, held at 1.
float LetterPaths::PropScale() const { return std::clamp(penWidth / kUsualPen, kSmallestProps, 1.f); }

}  // namespace tovin
