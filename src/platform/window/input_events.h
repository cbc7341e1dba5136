#pragma once

#include "engine/core/geometry.h"

union SDL_Event;

namespace tovin {

// Passes a mouse, touch or keyboard event on to the engine, and ignores any other; true if it was one. On a
// dense screen the window's size in points is smaller than its size in pixels.
bool QueueInput(const SDL_Event& event, Vec2 windowPoints, Vec2 windowPixels);

}  // namespace tovin
