/*
 * Enters three matching games in the shared registries, two as round games by their frames and one
 * with its own close handler, and gives the memory chooser's screen its back action.
 */
#include "games/matching/wire_matching.h"

#include "app/navigation/screen_rules.h"
#include "games/common/round_game.h"
#include "games/matching/memory/memory_chooser.h"
#include "games/matching/three_columns/three_columns_mode.h"

namespace tovin {

void WireMatchingGames() {
  RoundGame::Register(kMatchLetterFrame);

  using Columns = ThreeColumnsMode;
  GameTable::Register(
      {.screenName = Columns::kName, .closeKey = Columns::kName, .close = On(&Columns::CloseScreen)});
  RoundGame::Register(kMemoryCardFrame);
  ScreenRules::For("SelectMemoryCase").back = On(&MemoryChooser::CloseScreen);
}

}  // namespace tovin
