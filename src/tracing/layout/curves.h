// Smooth curves through, or pulled towards, a few points.
#pragma once

#include <array>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin {

// A path from GetPoint(0) to GetPoint(1). Equal steps of t are not equal distances.
class BaseCurve {
 public:
  virtual ~BaseCurve() = default;

  virtual Vec2 GetPoint(float t) const = 0;
  // The `divisions` + 1 points at equal steps of t, both ends included.
  std::vector<Vec2> GetPoints(int divisions) const;
  // The distance along the curve to each of those points. The last answer is kept.
  const std::vector<float>& GetLengths(int divisions) const;
  float GetLength() const;

 private:
  mutable std::vector<float> cacheArcLengths_;
};

enum class SplineType { Centripetal, Chordal, Catmullrom };

// A Catmull-Rom spline through every one of its points. Each segment has an equal share of t.
class SplineCurve : public BaseCurve {
 public:
  // Only the uniform type, Catmullrom, feels the tension.
  explicit SplineCurve(std::vector<Vec2> points, bool closed = false,
                       SplineType curveType = SplineType::Centripetal, float tension = 0.5f);

  Vec2 GetPoint(float t) const override;

 private:
  Vec2 ControlPoint(int index) const;

  std::vector<Vec2> points_;
  bool closed_;
  SplineType curveType_;
  float tension_;
};

// Runs from v0 to v3, pulled towards v1 and v2.
class CubicBezierCurve : public BaseCurve {
 public:
  CubicBezierCurve(Vec2 v0, Vec2 v1, Vec2 v2, Vec2 v3) : points_{v0, v1, v2, v3} {}

  Vec2 GetPoint(float t) const override;

 private:
  std::array<Vec2, 4> points_;
};

}  // namespace tovin
