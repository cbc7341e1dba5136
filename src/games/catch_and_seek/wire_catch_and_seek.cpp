/*
 * Enters four games in the game table: the caterpillar through its frame, the other three through
 * a Register function of their own class.
 */
#include "games/catch_and_seek/wire_catch_and_seek.h"

#include "games/catch_and_seek/caterpillar/caterpillar_mode.h"
#include "games/catch_and_seek/collect/collect_letter_mode.h"
#include "games/catch_and_seek/ispy/i_spy_mode.h"
#include "games/catch_and_seek/recognise/recognise_letter_mode.h"

namespace tovin {

void WireCatchAndSeekGames() {
  ActionGame::Register(CaterpillarMode::kFrame);
  ISpyMode::Register();
  CollectLetterMode::Register();
  RecogniseLetterMode::Register();
}

}  // namespace tovin
