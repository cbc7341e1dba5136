/*
 * Welds a polygon's corners and splits it into convex pieces. The winding is made anticlockwise
 * before anything is cut, because the convexity test and the ear cutting both read a left turn as
 * an outward corner. A convex polygon with few enough corners stays whole, another is cut into
 * triangles, and slivers are dropped at the end.
 */
#include "engine/physics/shapes.h"

#include <algorithm>

namespace tovin::physics {
namespace {

// Twice the area, positive when anticlockwise.
float DoubleArea(const Polygon& polygon) {
  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return area;
}

// Positive for a left turn, zero for straight on: (0,0), (1,0), (1,1) gives 1.
float Turn(Vec2 before, Vec2 corner, Vec2 after) { return Cross(corner - before, after - corner); }

bool IsConvex(const Polygon& polygon) {
  for (size_t i = 0; i < polygon.size(); ++i) {
    const size_t count = polygon.size();
    if (Turn(polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]) < 0) return false;
  }
  return true;
}

bool Inside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, point) >= 0 && Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
}

Polygon Welded(const Polygon& polygon, float weld) {
  Polygon kept;
  for (const Vec2 corner : polygon) {
    // Measured from the last corner kept, not the last one seen: with a weld of 1, corners at 0,
    // 0.6 and 1.2 along a line leave 0 and 1.2.
    if (kept.empty() || Distance(kept.back(), corner) > weld) kept.push_back(corner);
  }
  while (kept.size() > 1 && Distance(kept.back(), kept.front()) <= weld) kept.pop_back();
  return kept;
}

// Cuts off one ear after another; what a polygon that crosses itself has left when no ear remains is lost.
std::vector<Polygon> Triangles(Polygon polygon) {
  std::vector<Polygon> triangles;
  while (polygon.size() > 3) {
    const size_t count = polygon.size();
    size_t ear = count;
    for (size_t i = 0; i < count && ear == count; ++i) {
      const Vec2 a = polygon[(i + count - 1) % count], b = polygon[i], c = polygon[(i + 1) % count];
      // A straight or inward corner cannot be an ear.
      if (Turn(a, b, c) <= 0) continue;
      const bool blocked = std::ranges::any_of(polygon, [&](Vec2 other) {
        // Compared by value, so a second corner at the same place as one of the ear's own does not
        // block it.
        return other != a && other != b && other != c && Inside(other, a, b, c);
      });
      if (!blocked) ear = i;
    }
    if (ear == count) return triangles;
    triangles.push_back({polygon[(ear + count - 1) % count], polygon[ear], polygon[(ear + 1) % count]});
    polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(ear));
  }
  triangles.push_back(polygon);
  return triangles;
}

}  // namespace

std::vector<Polygon> ConvexPieces(Polygon polygon, size_t maxCorners, float weld) {
  polygon = Welded(polygon, weld);
  if (polygon.size() < 3) return {};
  if (DoubleArea(polygon) < 0) std::ranges::reverse(polygon);
  std::vector<Polygon> pieces =
      IsConvex(polygon) && polygon.size() <= maxCorners ? std::vector<Polygon>{polygon} : Triangles(polygon);
  // DoubleArea is twice the area, hence the 2: a piece must cover at least weld by weld.
  std::erase_if(pieces, [weld](const Polygon& piece) {
    return Welded(piece, weld).size() < 3 || DoubleArea(piece) < 2 * weld * weld;
  });
  return pieces;
}

}  // namespace tovin::physics
