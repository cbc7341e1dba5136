// What a screen on which nothing has changed for a while waits for before its scene is looked at again: a
// step in which something happened that may change what is seen. Input, a tween running, a routine going on,
// a delayed call, a sound ending, an object made, shown, hidden or destroyed, and an animator entering a
// state each stir; the window counts the rest (a finger held down, a video playing, the window uncovered).
#pragma once

#include <cstdint>

namespace tovin {

void Stir();
// Goes up with every stir in this run.
std::uint64_t Stirs();

}  // namespace tovin
