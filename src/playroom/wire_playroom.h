#pragma once

#include "playroom/screen/rooms_screen.h"

namespace tovin {

// The play rooms' lines in the screen rules: the back key walks the lion home, or closes the rooms from his
// own. The home screen lends what the rooms need of it.
void WirePlayroom(RoomsScreen::HomeHooks home);

}  // namespace tovin
