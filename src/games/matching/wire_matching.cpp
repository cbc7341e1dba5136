#include "games/matching/wire_matching.h"

#include "games/common/round_game.h"
#include "games/matching/three_columns/three_columns.h"

namespace tovin {

void WireMatchingGames() {
  RoundGame::Register(kMatchLetterFrame);

  using Columns = UppercaseLowercaseAndObjectsMode;
  GameTable::Register(
      {.screenName = Columns::kName, .closeKey = Columns::kName, .close = On(&Columns::CloseScreen)});
}

}  // namespace tovin
