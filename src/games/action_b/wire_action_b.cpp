#include "games/action_b/wire_action_b.h"

#include "games/action_b/caterpillar/caterpillar_mode.h"

namespace tovin {

void WireActionBGames() { ActionGame::Register(CaterpillarMode::kFrame); }

}  // namespace tovin
