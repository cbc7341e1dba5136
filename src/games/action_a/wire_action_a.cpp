#include "games/action_a/wire_action_a.h"

#include "games/action_a/submarine/submarine_mode.h"

namespace tovin {

void WireActionGames() { ActionGame::Register(kSubmarineFrame); }

}  // namespace tovin
