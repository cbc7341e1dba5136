// What the rooms' end-to-end tests share: opening the rooms from the home screen as a child would, and
// waiting for the lion to arrive in one of them.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "playroom/cast/room_lion.h"
#include "playroom/hub/tovin_room_animations.h"
#include "playroom/screen/rooms_screen.h"
#include "support/game_test.h"
#include "support/language_test.h"

namespace tovin {

class RoomsTest : public GameTest {
 protected:
  // By the home screen's room button; the game starts in English unless it runs already.
  void Open() {
    options.returning = true;
    if (!Running()) StartIn(*this, "EN");
    TapWhenReady("TovinRoomBtn");
    Until(RoomsScreen::kScreenName);
  }
  static RoomLion& Lion() { return *RoomLion::Instance; }
  // The lion has arrived in the room and its buttons take presses.
  static bool IsIn(PresentRoom room) {
    return TovinRoomAnimations::LionsRoom() == room && Lion().ButtonsClickable;
  }
  void UntilIn(PresentRoom room) {
    Until([room] { return IsIn(room); });
    UntilInputAllowed();
  }
  // The paths of what a tap plays with in a room: every shown thing with a button, the season's included.
  std::vector<std::string> ThingsToTapIn(std::string_view room) const {
    std::vector<std::string> paths;
    for (const Ref<Button>& button : Get(room).GetAllInChildren<Button>()) {
      if (button->Self().IsActive() && button->IsEnabled()) paths.push_back(button->Self().Path());
    }
    return paths;
  }
};

}  // namespace tovin
