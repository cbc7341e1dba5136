/*
 * Plays the fishing game on its running screen, once per offered language, from the home buttons
 * back to home. The helpers read the asked letter from the bubble, wait for a tappable fish that
 * passes a given condition, tap its middle and then wait on the screen's question count or the
 * sounds heard. The game's own singletons supply that state, so a game must be open before a
 * helper is used.
 */
#include <algorithm>

#include "app/navigation/input_lock.h"
#include "app/settings/constants.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/action_a/fishing/fish_controller.h"
#include "games/action_a/fishing/fishing_content.h"
#include "games/action_a/fishing/fishing_mode.h"
#include "games/common/voices.h"
#include "profiles/user_data_manager.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "FishingMode_GamePlay";
// Applied to the left and right edges only: in a window 1000 wide, a fish counts while its middle
// lies between 60 and 940.
constexpr float kEdgeMargin = 60;

class Fishing : public RoundGameTest {
 protected:
  void OpenFishing(const std::string& language = "EN") {
    OpenFromHome({"Box9", "FishButton"}, kGame, language);
  }

  static FishingMode_GamePlay& Screen() { return *FishingMode_GamePlay::Instance; }
  static FishingModeContent& Content() { return *FishingModeContent::Instance; }

  // The letter the bubble shows, as a child reads it.
  std::string Asked() const { return TextOf("txt_D1"); }

  // What a fish shows: its letter, or nothing once it has shrunk away or is hidden.
  static std::string LetterOn(const Object& fish) {
    const Ref<FishModeController> controller = fish.Get<FishModeController>();
    if (!controller || !controller->AnsVal || !controller->AnsVal->IsActive() ||
        controller->AnsVal->scale.x == 0)
      return {};
    return controller->AnsVal->Get<Text>("Text")->text;
  }

  // A fish that a finger could reach now: in the window, on top where its middle is, and taking taps.
  Ref<Object> Reachable(const std::function<bool(const Object&)>& wanted) const {
    const Vec2 window = WindowSize();
    for (const Ref<Object>& fish : Content().FishPanel->Children()) {
      const Ref<Button> button = fish->Get<Button>();
      // The caller's condition comes last, so it sees only children that have an active button.
      if (!button || !button->IsActive() || !wanted(*fish)) continue;
      const Vec2 middle = RectOf(*fish).Centre();
      if (middle.x < kEdgeMargin || middle.x > window.x - kEdgeMargin) continue;
      if (PathAt(middle).find(fish->name) == std::string::npos) continue;
      return fish;
    }
    return nullptr;
  }

  Ref<Object> UntilFish(const std::function<bool(const Object&)>& wanted) {
    Ref<Object> found;
    // The search runs inside the wait, so the fish returned passed on the very step the wait
    // ended. Tap it before stepping again, or it may no longer be within reach.
    Until([&] { return InputAllowed() && (found = Reachable(wanted)); }, 60);
    return found;
  }

  void TapFish(const Ref<Object>& fish) { Tap(RectOf(*fish).Centre()); }

  // Taps a fish that shows the asked letter, and waits until the catch is over.
  void CatchRight() {
    const std::string asked = Asked();
    // Read before the tap, as the wait below looks for any change from it. Testing for a
    // difference rather than a rise also covers a count that goes back to 0.
    const int before = Screen().localQuestionCount;
    const Ref<Object> fish = UntilFish([&](const Object& candidate) { return LetterOn(candidate) == asked; });
    TapFish(fish);
    Until([&] { return Screen().localQuestionCount != before; });
    Until([&] { return InputAllowed() && Content().BB_Aquarium->ChildCount() > 0; }, 60);
  }

  void CatchWrong() {
    const std::string asked = Asked();
    const Ref<Object> fish = UntilFish([&](const Object& candidate) {
      const std::string shown = LetterOn(candidate);
      // A fish without a letter also differs from the asked one, so the empty string has to be
      // ruled out or a blank fish could be tapped.
      return !shown.empty() && shown != asked;
    });
    // Drops the sounds heard so far, so the check below can't be met by an earlier one.
    TakeHeard();
    TapFish(fish);
    Step(2);
    EXPECT_TRUE(Heard("Fishing_Wrong"));
    EXPECT_EQ(Content().SpineLion->Current(), "Fish/Tv_N_Wrong");
  }

  // In the fun level any fish that takes taps is a catch.
  void CatchAnyInFunLevel() {
    const int before = Screen().localQuestionCount;
    TapFish(UntilFish([](const Object&) { return true; }));
    Until([&] { return Screen().localQuestionCount != before; });
  }
};

TEST_F(Fishing, IsPlayedThroughAFunLevelAndLeftInEveryLanguage) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    // The game of the previous language is ended first, so each pass opens from a fresh start.
    Stop();
    OpenFishing(language);
    Until([&] { return !Asked().empty(); });
    UntilHeard(LetterVoice(Asked()).Name());
    EXPECT_TRUE(Heard("Underwater_Loop"));

    CatchWrong();
    // Holds the letters asked in this cycle; the last entry is what a new letter is compared with.
    std::vector<std::string> letters = {Asked()};
    for (int catches = 1; catches <= fishing::kCatchesPerCycle; ++catches) {
      SCOPED_TRACE(catches);
      CatchRight();
      EXPECT_TRUE(Heard("Fishing_Right"));
      // Only this one change of letter is awaited, so the list ends with two entries.
      if (catches == fishing::kCatchesPerLetter) {
        // A new letter comes, said and shown in the bubble and on the shells.
        Until([&] { return !Asked().empty() && Asked() != letters.back() && InputAllowed(); }, 20);
        letters.push_back(Asked());
        UntilHeard(LetterVoice(Asked()).Name(), 10);
      }
    }
    Until([&] { return Screen().isFunLevel; });
    EXPECT_TRUE(IsVisible("ProgressPanel"));
    for (int catches = 1; catches <= fishing::kFunLevelCatches; ++catches) CatchAnyInFunLevel();
    Until([&] { return !Screen().isFunLevel && !Asked().empty() && InputAllowed(); }, 30);
    EXPECT_EQ(Screen().localQuestionCount, 0);
    // The cycle that follows the fun level must not open with the letter that the last one closed
    // on.
    EXPECT_NE(Asked(), letters.back());
    UntilHeard(LetterVoice(Asked()).Name(), 10);

    EXPECT_EQ(UserDataManager::GetPrefsValueString(FishingMode_GamePlay::kHelpKey), "1");
    EXPECT_GE(UserDataManager::GetPrefsValueInt(FishingMode_GamePlay::kCountKey), fishing::kCatchesPerCycle);
    DragHandle();
    ExpectHome(kGame);
  }
}

}  // namespace
}  // namespace tovin
