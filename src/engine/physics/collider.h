// Shapes that meet one another: the games' hits, catches and trigger areas. See docs/physics.md.
//
//   <object name="Bubble"><CircleCollider radius="40" trigger="true"/></object>
//   <object name="Ball"><Body kind="kinematic"/><CircleCollider radius="20"/></object>
//
// A collider is drawn in its object's local units and goes wherever tweens, layouts and parents put the
// object, scale and turn included. Two colliders report their contacts when at least one of them has a Body
// on its object; a collider without one is scenery, which only bodies meet. If either is a trigger the two
// report OnTrigger..., else OnCollision..., to every ContactHandler component of both objects.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovin {

class Collider;

// Told to a handler on `collider`'s object.
struct Contact {
  Ref<Collider> collider;
  // None in an exit when the other has been destroyed.
  Ref<Collider> other;
};

// Once a step: Enter on the first in which two colliders touch, Stay on each one after, Exit on the first
// in which they no longer do. A collider that leaves the world (disabled, hidden or destroyed) ends its
// touches too. Nothing reaches a handler that is inactive or destroyed, and only one told of an Enter hears
// the Exit.
class ContactHandler {
 public:
  virtual ~ContactHandler() = default;
  virtual void OnCollisionEnter(const Contact& /*contact*/) {}
  virtual void OnCollisionStay(const Contact& /*contact*/) {}
  virtual void OnCollisionExit(const Contact& /*contact*/) {}
  virtual void OnTriggerEnter(const Contact& /*contact*/) {}
  virtual void OnTriggerStay(const Contact& /*contact*/) {}
  virtual void OnTriggerExit(const Contact& /*contact*/) {}
};

// A shape in its object's local space: a polygon, or, with a radius, a circle about its one point.
struct ColliderShape {
  std::vector<Vec2> points;
  float radius = 0;
};

class Collider : public Component {
 public:
  static void Describe(Schema& schema);

  // Meets others without pushing them. In templates: trigger="true".
  bool isTrigger = false;
  // Moves the shape from the pivot, in local units.
  Vec2 offset;

  // With the offset applied.
  ColliderShape LocalShape() const;
  // The upright rectangle around the shape where its object stands now, in world units.
  Rect Bounds() const;

 protected:
  virtual ColliderShape Shape() const = 0;
  void OnActivate() override;
  void OnDeactivate() override;
};

// A rectangle about the pivot; with no size given, the object's own rectangle.
//   <BoxCollider size="90,120" offset="0,54"/>
class BoxCollider : public Collider {
 public:
  static void Describe(Schema& schema);

  Vec2 size;

 private:
  ColliderShape Shape() const override;
};

//   <CircleCollider radius="40"/>
class CircleCollider : public Collider {
 public:
  static void Describe(Schema& schema);

  float radius = 0.5f;

 private:
  ColliderShape Shape() const override;
};

// Any simple polygon, convex or not, in order round its edge.
//   <PolygonCollider points="0,0; 100,0; 50,80"/>
class PolygonCollider : public Collider {
 public:
  static void Describe(Schema& schema);

  std::vector<Vec2> points;

 private:
  ColliderShape Shape() const override;
};

}  // namespace tovin
