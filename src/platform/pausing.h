#pragma once

namespace tovin {

// The player has turned away, or come back. Pausing lifts every finger, holds the sound, tells the scene and
// saves the preferences. The caller stops stepping the game.
void SetGamePaused(bool paused);

}  // namespace tovin
