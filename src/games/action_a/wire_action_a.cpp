/*
 * Registers three action games one after another, each through the static Register of its own mode
 * class.
 */
#include "games/action_a/wire_action_a.h"

#include "games/action_a/cannon/cannon_mode.h"
#include "games/action_a/fishing/fishing_mode.h"
#include "games/action_a/submarine/submarine_mode.h"

namespace tovin {

void WireActionAGames() {
  CannonMode::Register();
  SubmarineMode::Register();
  FishingMode_GamePlay::Register();
}

}  // namespace tovin
