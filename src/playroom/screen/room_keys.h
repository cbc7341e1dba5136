// The arrow keys of the rooms: they reach only what belongs to the room the lion is in, and the back button,
// never the things of the rooms beside it, which the scroll holds out of view or half in it.
#pragma once

#include "app/keyboard/screen_navigation.h"

namespace tovin {

class RoomKeys : public ScreenNavigation {
 protected:
  bool CanStopAt(const Selectable& control) const override;
};

}  // namespace tovin
