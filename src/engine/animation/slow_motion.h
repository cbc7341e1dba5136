#pragma once

namespace tovin {

// While the window draws a frame for every few steps, a motion that would not yet move anything it places by
// a pixel (or change a colour by a level) from where it was last drawn waits until it would: a cloud
// drifting, a sun turning or a lion breathing is then drawn only as often as it is seen to move. Animators
// and skeletons follow it. Off until the window asks for it, and so in tests and the bench.
void HoldSlowMotions(bool hold);
bool HoldingSlowMotions();

}  // namespace tovin
