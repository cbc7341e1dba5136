/*
 * Hands the home screen's hooks to the rooms and makes the back key press the lion's close button
 * while he exists.
 */
#include "playroom/wire_playroom.h"

#include "app/navigation/screen_rules.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {

void WirePlayroom(RoomsScreen::HomeHooks home) {
  RoomsScreen::WireHome(std::move(home));
  ScreenRules::For(RoomsScreen::kScreenName).back = [](Object&) {
    if (TovinRoomAnimations::Instance) TovinRoomAnimations::Instance->OnCloseButtonPressed();
  };
}

}  // namespace tovin
