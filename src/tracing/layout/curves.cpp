/*
 * Samples curves by their parameter t and measures them by adding up the straight distances
 * between samples. GetPoints and GetLengths serve every curve through the virtual GetPoint. A
 * spline answers that by finding the segment t falls in and blending four control points, a Bezier
 * by one cubic formula.
 */
#include "tracing/layout/curves.h"

#include <algorithm>
#include <utility>

#include "tracing/layout/curve_formulas.h"

namespace tovin {
namespace {

constexpr int kLengthDivisions = 200;
constexpr float kRepeatedPointGap = 0.0001f;

using Segment = CubicPoly<Vec2>;

}  // namespace

std::vector<Vec2> BaseCurve::GetPoints(int divisions) const {
  std::vector<Vec2> points{GetPoint(0)};
  for (int step = 1; step <= divisions; ++step) points.push_back(GetPoint(float(step) / divisions));
  return points;
}

const std::vector<float>& BaseCurve::GetLengths(int divisions) const {
  // The kept table is recognised by its size alone, which is enough because no method changes a
  // curve's points. A call with another count refills the same vector, so an earlier reference
  // then shows the new table.
  if (std::ssize(cacheArcLengths_) == divisions + 1) return cacheArcLengths_;
  const std::vector<Vec2> points = GetPoints(divisions);
  cacheArcLengths_ = {0};
  for (size_t i = 1; i < points.size(); ++i) {
    cacheArcLengths_.push_back(cacheArcLengths_.back() + Distance(points[i - 1], points[i]));
  }
  return cacheArcLengths_;
}

float BaseCurve::GetLength() const { return GetLengths(kLengthDivisions).back(); }

SplineCurve::SplineCurve(std::vector<Vec2> points, bool closed, SplineType curveType, float tension)
    : points_(std::move(points)), closed_(closed), curveType_(curveType), tension_(tension) {}

// A closed curve wraps round; an open one carries straight on for one point past each end.
Vec2 SplineCurve::ControlPoint(int index) const {
  const int count = std::ssize(points_);
  if (closed_) return points_[(index % count + count) % count];
  if (index < 0) return points_[0] * 2 - points_[1];
  if (index >= count) return points_[count - 1] * 2 - points_[count - 2];
  return points_[index];
}

Vec2 SplineCurve::GetPoint(float t) const {
  if (points_.size() < 2) return points_.empty() ? Vec2() : points_[0];
  const int segments = std::ssize(points_) - (closed_ ? 0 : 1);
  const float along = segments * t;
  int index = int(std::floor(along));
  // At t = 1 an open curve stays on its last segment: with 4 points `along` is 3, the index is
  // held at 2 and the weight becomes 1.
  if (!closed_) index = std::clamp(index, 0, segments - 1);
  const float weight = along - index;

  const Vec2 p0 = ControlPoint(index - 1), p1 = ControlPoint(index);
  const Vec2 p2 = ControlPoint(index + 1), p3 = ControlPoint(index + 2);
  if (curveType_ == SplineType::Catmullrom) {
    return Segment::InitCatmullRom(p0, p1, p2, p3, tension_).Calc(weight);
  }

  const float exponent = curveType_ == SplineType::Chordal ? 0.5f : 0.25f;
  // The dot product is a squared distance, so 0.5 gives the distance itself and 0.25 its square
  // root: points 9 apart give 9 or 3. Repeated points would give an interval of zero, so they take
  // the fallback instead.
  const auto gap = [exponent](Vec2 a, Vec2 b, float ifRepeated) {
    const float value = std::pow(Dot(a - b, a - b), exponent);
    return value < kRepeatedPointGap ? ifRepeated : value;
  };
  const float dt1 = gap(p1, p2, 1);
  return Segment::InitNonuniformCatmullRom(p0, p1, p2, p3, gap(p0, p1, dt1), dt1, gap(p2, p3, dt1))
      .Calc(weight);
}

Vec2 CubicBezierCurve::GetPoint(float t) const {
  const auto& [v0, v1, v2, v3] = points_;
  return curve_interpolations::CubicBezier(t, v0, v1, v2, v3);
}

}  // namespace tovin
