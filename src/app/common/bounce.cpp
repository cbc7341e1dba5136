/*
 * Animates the squeeze and swell of a button, and resizes objects without losing the sign of their
 * x scale. Play builds one sequence in which width and height follow their own timings after a
 * shared squeeze.
 */
#include "app/common/bounce.h"

#include <cmath>

namespace tovin {
namespace {

constexpr float kSqueeze = 0.04f;
constexpr float kSqueezeSeconds = 0.05f;
// The height peaks before the width does, which is what makes it wobble.
constexpr Vec2 kSwellSeconds{0.15f, 0.07f};
constexpr Vec2 kSettleSeconds{0.1f, 0.18f};

}  // namespace

Vec2 SizeKeepingSide(const Object& object, float size) { return {object.scale.x < 0 ? -size : size, size}; }

Tween ResizeKeepingSide(Ref<Object> object, float size, float seconds) {
  // Read from y, the axis that does not carry the mirroring.
  const auto get = [object] { return tween::Amount(std::abs(object->scale.y)); };
  const auto set = [object](tween::Amount shown) {
    float size = 0;
    shown.CopyTo(size);
    object->scale = SizeKeepingSide(*object, size);
  };
  return tween::Drive(object, get, set, size, seconds);
}

void Bounce::Play(Ref<Object> button, float delay) const {
  if (!button) return;
  // Either 1 or -1; each x target is multiplied by it, so a mirrored button does not flip during
  // the bounce.
  const float side = SizeKeepingSide(*button, 1).x;
  const Vec2 peak = Vec2::All(restingScale) + swell;
  const float squeeze = kSqueezeSeconds * slowness;
  const Vec2 rise = kSwellSeconds * slowness;
  const Vec2 fall = kSettleSeconds * slowness;
  // With the default fields, both axes shrink to 0.96 by 0.05 s. Height peaks at 1.1 at 0.12 s and
  // width at 1.07 at 0.2 s, and both are back at 1 at 0.3 s.
  tween::Sequence(button)
      .Append(tween::Scale(button, Vec2(side, 1) * (restingScale - kSqueeze), squeeze))
      .Insert(squeeze, tween::ScaleX(button, side * peak.x, rise.x))
      .Insert(squeeze, tween::ScaleY(button, peak.y, rise.y))
      .Insert(squeeze + rise.x, tween::ScaleX(button, side * restingScale, fall.x))
      .Insert(squeeze + rise.y, tween::ScaleY(button, restingScale, fall.y))
      .Delay(delay);
}

}  // namespace tovin
