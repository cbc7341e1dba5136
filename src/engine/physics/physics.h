// The world of colliders and bodies, in world units: the camera is 10 of them high. The frame loop steps it
// after the tweens; a scene without colliders or bodies costs nothing.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace tovin {

struct RayHit {
  Ref<Collider> collider;
  Vec2 point;
  Vec2 normal;  // Out of the collider's surface.
  float distance = 0;
};

class Physics {
 public:
  // Down at 9.81 to begin with.
  static void SetGravity(Vec2 gravity);

  // Triggers are hit too; a collider that holds the start is not.
  static std::optional<RayHit> RayCast(Vec2 origin, Vec2 direction, float distance);
  // Each collider that the segment crosses, once, nearest first.
  static std::vector<RayHit> LineCastAll(Vec2 from, Vec2 to);

  // For the frame loop.
  static void Step(float seconds);
};

}  // namespace tovin
