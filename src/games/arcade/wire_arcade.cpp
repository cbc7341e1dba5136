/*
 * Registers the three arcade modes in one call, each through its own static Register.
 */
#include "games/arcade/wire_arcade.h"

#include "games/arcade/cannon/cannon_mode.h"
#include "games/arcade/fishing/fishing_mode.h"
#include "games/arcade/submarine/submarine_mode.h"

namespace tovin {

void WireArcadeGames() {
  CannonMode::Register();
  SubmarineMode::Register();
  FishingMode::Register();
}

}  // namespace tovin
