// Which side of the submarine a contact lies on. Both pole detectors read it the same way.
#pragma once

#include "engine/core/geometry.h"

namespace tovin {

class Collider;

enum class CollisionDirection { None = 0, Top = 1, Bottom = 2, Left = 3, Right = 4 };

// By the normal's heading: right from -45 to 45 degrees, top to 135, left to 225, bottom to 315.
CollisionDirection NormalToDirection(Vec2 normal);
// From the centre of one collider's bounds towards the other's; coinciding centres read as right.
CollisionDirection DirectionBetween(const Collider& from, const Collider& to);

}  // namespace tovin
