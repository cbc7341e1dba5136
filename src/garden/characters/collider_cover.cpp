/*
 * Tests a world point in the collider's own space, against a circle about the first point if the
 * radius is positive, otherwise against a polygon.
 */
#include "garden/characters/collider_cover.h"

namespace tovin {

bool Covers(const Collider& collider, Vec2 world) {
  const Vec2 local = collider.Self().ToLocal(world);
  const ColliderShape shape = collider.LocalShape();
  if (shape.radius > 0) return !shape.points.empty() && Distance(local, shape.points[0]) <= shape.radius;
  bool inside = false;
  for (size_t i = 0, j = shape.points.size() - 1; i < shape.points.size(); j = i++) {
    const Vec2 a = shape.points[i], b = shape.points[j];
    // Each edge crossed toward larger x flips the answer. The first test also skips level edges,
    // which would divide by zero.
    if ((a.y > local.y) != (b.y > local.y) && local.x < (b.x - a.x) * (local.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

}  // namespace tovin
