// Each action game tells the child what to do in her own language, as it does in English.
#include <string>
#include <vector>

#include "games/common/voices.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

struct Game {
  std::vector<std::string> buttons;  // From home.
  // Serves both as the screen to wait for after the buttons are pressed and as the key by which
  // the loop below picks out the submarine game.
  const char* screen;
  const char* instruction;
};

const Game kGames[] = {
    {{"FunModesButton", "CannonButton"}, "CannonMode", "i_love_cannons_lets_collect_all_the_letter"},
    {{"FunModesButton", "SubmarineButton"},
     "SubmarineMode",
     "lets_explore_underwater_by_finding_all_the_letter"},
    {{"FunModesButton", "FishButton"}, "FishingMode_GamePlay", "catch_the_fish_with_the_letter"},
    {{"FunModesButton", "ISpyButton"}, "ISpyMode", "Tap_the_picture_that_starts_with_letter"},
    {{"FunModesButton", "RecogniseLetterButton"},
     "RecogniseLetterMode_GamePlay",
     "touch_the_letter_you_hear"},
    {{"FunModesButton", "CollectLetterButton"}, "CollectLetterMode", "catch_all_the_letters_in_your_basket"},
};

using ActionInstructions = ActionGameTest;

TEST_F(ActionInstructions, EveryGameAsksInTheInterfaceLanguage) {
  for (const char* language : {"HI", "AR"}) {
    for (const Game& game : kGames) {
      // Two languages by six games make twelve runs inside one test, so the trace has to tell
      // which of them failed.
      SCOPED_TRACE(std::string(language) + " " + game.screen);
      StartIn(*this, language);
      // Looked up after StartIn, so that the language is already set. An empty name would leave no
      // clip to wait for, hence the assertion.
      const std::string instruction = Phrase(game.instruction).Name();
      ASSERT_FALSE(instruction.empty());
      OpenFromHome(game.buttons, game.screen, language);
      if (std::string(game.screen) == "SubmarineMode") TakeFirstChoice(game.screen);
      Until([&] { return Heard(instruction); }, 20);
      // Asked only once the instruction has been heard, so touch_letter must not have come before
      // it either.
      EXPECT_FALSE(Heard(Phrase("touch_letter").Name()));
      // Each round starts the app in its own language, so the running one is stopped first.
      Stop();
    }
  }
}

}  // namespace
}  // namespace tovin
