#pragma once

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace tovin {

// The toy under a carried character pulses, one toy at a time, until the character leaves it or is let go
// on it.
class ToyPulse {
 public:
  // Each takes the toy by value, since the one passed is often `toy`, which it forgets.
  // Starts that toy's pulse, unless a toy pulses already.
  void Start(Ref<Object> toy);
  // Ends the pulse, and `toy` goes back to its resting scale.
  void End(Ref<Object> toy);
  // Starts that toy's pulse and takes it for the one under the finger.
  void Take(Ref<Object> toy);
  // Ends the pulse as End does, and forgets the toy and its collider.
  void Drop(Ref<Object> resting);

  Ref<Object> toy;         // The one that pulses.
  Ref<Collider> collider;  // Its collider, once the finger has stayed over it.
  bool shown = true;

 private:
  Tween pulse_;
};

}  // namespace tovin
