#pragma once

#include "engine/core/geometry.h"

namespace tovin {

// The lion's size and place in the corner of game screens, by the shape of the screen.
struct LionPlacement {
  static float Scale();
  static Vec2 Position();
};

}  // namespace tovin
