/*
 * Registers four action games: three through the Register of their own class, the caterpillar game
 * by handing its frame straight to ActionGame.
 */
#include "games/action_b/wire_action_b.h"

#include "games/action_b/caterpillar/caterpillar_mode.h"
#include "games/action_b/collect/collect_letter_mode.h"
#include "games/action_b/ispy/ispy_mode.h"
#include "games/action_b/recognise/recognise_letter_mode.h"

namespace tovin {

void WireActionBGames() {
  ActionGame::Register(CaterpillarMode::kFrame);
  ISpyMode::Register();
  CollectLetterMode::Register();
  RecogniseLetterMode_GamePlay::Register();
}

}  // namespace tovin
