#include "games/action_b/wire_action_b.h"

#include "games/action_b/ispy/ispy_mode.h"
#include "games/action_b/recognise/recognise_letter_mode.h"

namespace tovin {

void WireActionBGames() {
  ISpyMode::Register();
  RecogniseLetterMode_GamePlay::Register();
}

}  // namespace tovin
