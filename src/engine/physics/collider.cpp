/*
 * Turns each collider's own shape into one in its object's local space and into world bounds. The
 * subclasses supply the bare shape, the base adds the offset, and the physics world, which a
 * collider joins on activation, builds from the result.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/physics/world.h"
#include "engine/scene/schema.h"

namespace tovin {

void Collider::Describe(Schema& schema) {
  schema.Field("trigger", &Collider::isTrigger).Field("offset", &Collider::offset);
}

ColliderShape Collider::LocalShape() const {
  ColliderShape shape = Shape();
  for (Vec2& point : shape.points) point += offset;
  return shape;
}

Rect Collider::Bounds() const {
  const ColliderShape shape = LocalShape();
  const Matrix toWorld = Self().WorldMatrix();
  // Without points there is no first corner to start from, so the answer is an empty rectangle at
  // the pivot.
  if (shape.points.empty()) return {toWorld.origin, {}};
  // An uneven scale keeps the circle's area: 2 by 8 has determinant 16, so a radius of 10 becomes
  // 40.
  const float radius = shape.radius * std::sqrt(std::abs(toWorld.Determinant()));
  Vec2 low = toWorld.Point(shape.points[0]);
  Vec2 high = low;
  for (const Vec2 point : shape.points) {
    const Vec2 placed = toWorld.Point(point);
    low = {std::min(low.x, placed.x), std::min(low.y, placed.y)};
    high = {std::max(high.x, placed.x), std::max(high.y, placed.y)};
  }
  // A circle has one point, so its whole size comes from this growth; a polygon's radius is 0 and
  // adds nothing.
  return Rect{low, high - low}.Grown(Vec2::All(radius));
}

void Collider::OnActivate() { physics::Enlist(*this); }
void Collider::OnDeactivate() { physics::Withdraw(*this); }

// The three colliders differ only in their shape, so they live together.
TOVIN_COMPONENT(BoxCollider);
void BoxCollider::Describe(Schema& schema) {
  Collider::Describe(schema);
  schema.Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape() const {
  // A size of 90 by 120 runs from -45,-60 to 45,60.
  const Rect rect = size == Vec2() ? Self().LocalRect() : Rect{size * -0.5f, size};
  return {{rect.min, rect.At({1, 0}), rect.Max(), rect.At({0, 1})}};
}

// The three colliders differ only in their shape, so they live together.
TOVIN_COMPONENT(CircleCollider);
void CircleCollider::Describe(Schema& schema) {
  Collider::Describe(schema);
  schema.Field("radius", &CircleCollider::radius);
}

ColliderShape CircleCollider::Shape() const { return {{Vec2()}, radius}; }

// The three colliders differ only in their shape, so they live together.
TOVIN_COMPONENT(PolygonCollider);
void PolygonCollider::Describe(Schema& schema) {
  Collider::Describe(schema);
  schema.Field("points", &PolygonCollider::points);
}

ColliderShape PolygonCollider::Shape() const { return {points}; }

}  // namespace tovin
