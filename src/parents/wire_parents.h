#pragma once

namespace tovin {

// Provides the ways out of the game, and the gate's actions that lead through them.
void WireParents();

}  // namespace tovin
