// Holds the garden's characters to the animations that its toys play on them.
#pragma once

#include <span>

#include "content/steps/assets.h"
#include "garden/toys/toy_routine.h"

namespace tovin::tool {

// Where the garden ships, every animation of every routine must be in the lion's rig and, in the rabbit's
// form, in the rabbit's; the first that is not stops the build, named with its toy.
void CheckToyAnimations(const std::vector<Asset>& assets, std::span<const ToyRoutine> routines);

}  // namespace tovin::tool
