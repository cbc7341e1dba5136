#pragma once

#include <functional>

namespace tovin {

// Moves the game on by one step of the clock. `draw`, if given, runs where the frame is ready to be seen.
void StepFrame(const std::function<void()>& draw = {});

// Housekeeping of the layers below the scene, done at the end of every frame of this run, in the order given.
void AtEveryFrameEnd(void (*work)());

// Ends the run as a kill would, with no callbacks, and puts all static state back as it began.
void ResetEngine();

}  // namespace tovin
