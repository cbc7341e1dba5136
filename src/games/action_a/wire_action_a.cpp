#include "games/action_a/wire_action_a.h"

#include "games/action_a/fishing/fishing_mode.h"

namespace tovin {

void WireActionGames() { FishingMode_GamePlay::Register(); }

}  // namespace tovin
