// Drawing only what changed must give the very picture of drawing the whole frame.
#pragma once

namespace tovin {

// Draws the frame the game is at by damage, over the picture the last such drawing left, and whole, and
// tells whether the two are the same to the byte.
bool SameDrawnBothWays();

}  // namespace tovin
