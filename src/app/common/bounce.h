#pragma once

#include "engine/animation/tween.h"
#include "engine/scene/object.h"

namespace tovin {

// The squeeze and swell of a pressed button.
struct Bounce {
  float restingScale = 1;
  Vec2 swell{0.07f, 0.1f};
  float slowness = 1;

  void Play(Ref<Object> button, float delay) const;
};

// `size` on both axes, still mirrored if the object is: right-to-left layouts mirror by a negative x scale,
// which an animation of the size must keep.
Vec2 SizeKeepingSide(const Object& object, float size);
// Takes the object to `size` on both axes, mirrored at every step if it is then, even if it is mirrored
// on the way.
Tween ResizeKeepingSide(Ref<Object> object, float size, float seconds);

}  // namespace tovin
