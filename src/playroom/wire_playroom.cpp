#include "playroom/wire_playroom.h"

#include "app/navigation/screen_rules.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {

void WirePlayroom(DovazEvadOrared::HomeHooks home) {
  DovazEvadOrared::homeHooks = std::move(home);
  ScreenRules::For(DovazEvadOrared::kScreenName).back = [](Object&) {
    if (TovinRoomAnimations::Instance) TovinRoomAnimations::Instance->OnCloseButtonPressed();
  };
}

}  // namespace tovin
