#pragma once

#include <string>

namespace tovin {

// Tells the player in a window of its own why the game stopped, for a game started from the desktop's menu
// has no terminal. Where no window can be opened, it shows nothing.
void ShowStopInWindow(const std::string& reason);

}  // namespace tovin
