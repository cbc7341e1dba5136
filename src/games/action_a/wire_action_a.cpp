#include "games/action_a/wire_action_a.h"

#include "games/action_a/fishing/fishing_mode.h"
#include "home/flow/game_table.h"

namespace tovin {

void WireActionGames() {
  GameTable::Register({.screenName = FishingMode_GamePlay::kScreenName,
                       .closeKey = FishingMode_GamePlay::kCloseKey,
                       .close = On(&FishingMode_GamePlay::CloseScreen)});
}

}  // namespace tovin
