#pragma once

#include "engine/scene/object.h"

namespace tovin {

// The squeeze and swell of a pressed button.
struct Bounce {
  float restingScale = 1;
  Vec2 swell{0.07f, 0.1f};
  float slowness = 1;

  void Play(Ref<Object> button, float delay) const;
};

}  // namespace tovin
