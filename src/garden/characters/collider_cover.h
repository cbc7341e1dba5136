#pragma once

#include "engine/core/geometry.h"
#include "engine/physics/collider.h"

namespace tovin {

// Whether the collider's shape holds the world point.
bool Covers(const Collider& collider, Vec2 world);

}  // namespace tovin
