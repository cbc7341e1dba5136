/*
 * Runs one repeating scale tween on a toy: Start and Take begin it, End and Drop settle the toy at
 * its resting scale.
 */
#include "garden/characters/toy_pulse.h"

#include "garden/characters/character_rules.h"

namespace tovin {
namespace {

constexpr float kPulseSeconds = 0.3f, kRestSeconds = 0.2f;

}  // namespace

void ToyPulse::Start(Ref<Object> thing) {
  if (!thing || toy) return;
  const float rest = thing->scale.x;
  if (!pulse_.IsAlive()) {
    pulse_ = tween::Scale(thing, rest + character_rules::PulseAmount(thing->name), kPulseSeconds)
                 .Ease(Ease::Linear)
                 .Yoyo();
  }
  toy = thing;
}

void ToyPulse::End(Ref<Object> thing) {
  if (!thing || !pulse_.IsAlive() || !toy) return;
  // The kill can leave the toy at any point of its swing, so the tween below goes to the scale
  // looked up by name.
  pulse_.Kill();
  pulse_ = {};
  toy = nullptr;
  tween::Scale(thing, character_rules::RestScale(thing->name), kRestSeconds).Ease(Ease::Linear);
}

void ToyPulse::Take(Ref<Object> thing) {
  Start(thing);
  toy = thing;
  shown = true;
}

void ToyPulse::Drop(Ref<Object> resting) {
  // End may return early when nothing pulses, so the fields are cleared here regardless.
  End(resting);
  toy = nullptr;
  collider = nullptr;
}

}  // namespace tovin
