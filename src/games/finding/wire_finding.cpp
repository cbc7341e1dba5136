#include "games/finding/wire_finding.h"

#include "games/common/round_game.h"

namespace tovin {

void WireFindingGames() {
  RoundGame::Register(kFindLetterFrame);
  RoundGame::Register(kBalloonPopFrame);
}

}  // namespace tovin
