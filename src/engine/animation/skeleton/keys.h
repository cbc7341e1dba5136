// One number over time.
#pragma once

#include <limits>
#include <vector>

namespace tovin::rig {

inline constexpr float kForEver = std::numeric_limits<float>::infinity();

// A stretch of time. One that has no bounds of its own lasts as long as whatever holds it.
struct Span {
  float from = -kForEver;
  float to = kForEver;
};

struct Key {
  float time = 0;
  float value = 0;
  // The curve has a corner here, as where a jump meets the ground. Between two corners it is straight.
  bool sharp = false;
};

struct Wave {
  float height = 0;
  float period = 1;
  // In periods.
  float phase = 0;
  // Bounces on its base line instead of swinging through it.
  bool bounces = false;
  Span span;
};

// A smooth curve through the keys that never overshoots them, plus any waves.
struct Keys {
  // At least one, in order of time.
  std::vector<Key> keys;
  std::vector<Wave> waves;

  float At(float time) const;
};

}  // namespace tovin::rig
