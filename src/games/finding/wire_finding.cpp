/*
 * Puts the letter-finding games within reach: three register as round game frames, while bingo
 * enters the game table under its own name and close handler.
 */
#include "games/finding/wire_finding.h"

#include "games/common/round_game.h"
#include "games/finding/bingo/bingo_mode.h"

namespace tovin {

void WireFindingGames() {
  RoundGame::Register(kFindLetterFrame);
  RoundGame::Register(kBalloonPopFrame);
  RoundGame::Register(kFillTheBlankFrame);
  GameTable::Register({.screenName = BingoMode::kScreenName,
                       .closeKey = BingoMode::kScreenName,
                       .close = On(&BingoMode::CloseScreen)});
}

}  // namespace tovin
