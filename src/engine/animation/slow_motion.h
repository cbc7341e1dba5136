#pragma once

namespace tovin {

class Object;

// While the window draws a frame for every few steps, a motion that would not yet move anything it places by
// a pixel (or change a colour by a level) from where it was last drawn waits until it would: a cloud
// drifting, a sun turning, a lion breathing or a balloon bobbing is then drawn only as often as it is seen to
// move. Animators, skeletons and tweens follow it. Off until the window asks for it, and so in tests and the
// bench.
void HoldSlowMotions(bool hold);
bool HoldingSlowMotions();

// What a held value is to its object, for how far a change in it is seen to go.
enum class Motion {
  Place,  // Its position or size, in its parent's units.
  Scale,
  Turn,   // In degrees.
  Fill,   // The share of a picture shown.
  Level,  // A colour's channel, 0 to 1.
};

// Whether changing the value by `change` would move a corner of `object` by less than a pixel, or a colour
// by less than a level. An object smaller than a pixel, such as a pivot for pictures below it, tells nothing
// of how far they move, so what turns or scales it is never unseen.
bool IsUnseen(const Object& object, Motion motion, float change);

}  // namespace tovin
