/*
 * Inverts transforms and finds the upright bounds of transformed rectangles.
 */
#include "engine/core/geometry.h"

#include <algorithm>

namespace tovin {

Matrix Matrix::Inverse() const {
  const float determinant = Determinant();
  // Also catches subnormal, infinite and NaN determinants, which division would spread.
  if (!std::isnormal(determinant)) return {Vec2(), Vec2(), Vec2()};
  Matrix inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2()};
  inverse.origin = -inverse.Vector(origin);
  return inverse;
}

Rect Matrix::Bounds(const Rect& rect) const {
  const Vec2 across = xAxis * rect.size.x;
  const Vec2 up = yAxis * rect.size.y;
  const Vec2 size(std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y));
  // The centre maps to the centre: a unit square turned 45 degrees becomes about 1.41 wide around
  // it.
  return {Point(rect.Centre()) - size / 2, size};
}

}  // namespace tovin
