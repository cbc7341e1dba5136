// Rasterising ahead what a part of the scene is about to show.
#pragma once

#include "engine/core/geometry.h"

namespace tovin {

class Object;

// Has what is on show in `object`, its pictures and its skeletons as they stand, rasterised ahead in frames
// with time to spare (see Sprite::Prepare).
void PrepareShown(const Object& object);
// The same as if the object stood at `scale`: for a part that will grow to it, or appear at it, so that
// what it shows on the way is drawn from those rasters.
void PrepareShownAt(Object& object, Vec2 scale);

}  // namespace tovin
