/*
 * Plays the fishing game through its real screen, with taps, held fingers, drags and the back key,
 * and reads the results from the catch counter, the clips heard and the lion's animations. The
 * fixture finds a fish that can be tapped at this moment, taps it and waits for the counter to
 * change. Tests of the fun level shorten the way there by setting the counter and the list of
 * special fish. Many checks depend on emptying the list of heard clips just before the action they
 * are about.
 */
#include <algorithm>

#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/skeleton/bone_follower.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/fade_group.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "games/arcade/fishing/fishing_content.h"
#include "games/arcade/fishing/fishing_mode.h"
#include "games/arcade/fishing/swimming_fish.h"
#include "games/common/voices.h"
#include "platform/device.h"
#include "platform/settings.h"
#include "profiles/user_data_manager.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "FishingMode_GamePlay";
// A fish whose middle is closer than this to the left or right side of the window is not yet, or
// no longer, worth a tap.
constexpr float kEdgeMargin = 60;

class Fishing : public ActionGameTest {
 protected:
  void OpenFishing(const std::string& language = "EN") {
    OpenFromHome({"FunModesButton", "FishButton"}, kGame, language);
  }

  // Dereferences the running screen, so it may be used only after the game has been opened.
  static FishingMode& Screen() { return *FishingMode::Instance; }
  static FishingContent& Content() { return *FishingContent::Instance; }

  // The letter the bubble shows, as a child reads it.
  std::string Asked() const { return TextOf("txt_D1"); }

  // What a fish shows: its letter, or nothing once it has shrunk away or is hidden.
  static std::string LetterOn(const Object& fish) {
    const Ref<SwimmingFish> controller = fish.Get<SwimmingFish>();
    // A fish without a letter gives an empty string. Searches for a right fish therefore need a
    // letter that is already asked, or an empty question would match it.
    if (!controller || !controller->answerLetter || !controller->answerLetter->IsActive() ||
        controller->answerLetter->scale.x == 0)
      return {};
    return controller->answerLetter->Get<Text>("Text")->text;
  }

  // A fish that a finger could reach now: in the window, on top where its middle is, and taking taps.
  Ref<Object> Reachable(const std::function<bool(const Object&)>& wanted) const {
    const Vec2 window = WindowSize();
    for (const Ref<Object>& fish : Content().FishPanel->Children()) {
      const Ref<Button> button = fish->Get<Button>();
      if (!button || !button->IsActive() || !wanted(*fish)) continue;
      const Vec2 middle = RectOf(*fish).Centre();
      if (middle.x < kEdgeMargin || middle.x > window.x - kEdgeMargin) continue;
      // Something else may lie over the fish's middle and would take the tap instead, so such a
      // fish is passed over until it is clear.
      if (PathAt(middle).find(fish->name) == std::string::npos) continue;
      return fish;
    }
    return nullptr;
  }

  // Input and reach are tested in the same frame, so the fish can be tapped at once. It swims on,
  // so a caller that waits first may find it out of reach.
  Ref<Object> UntilFish(const std::function<bool(const Object&)>& wanted) {
    Ref<Object> found;
    Until([&] { return InputAllowed() && (found = Reachable(wanted)); }, 60);
    return found;
  }

  void TapFish(const Ref<Object>& fish) { Tap(RectOf(*fish).Centre()); }

  // Taps a fish that shows the asked letter, and waits until the catch is over.
  void CatchRight() {
    Until([&] { return !Asked().empty(); });
    const std::string asked = Asked();
    // The counter is watched for any change, not for one more, because it does not only climb: it
    // also goes back to 0 when a fun level ends.
    const int before = Screen().localQuestionCount;
    const Ref<Object> fish = UntilFish([&](const Object& candidate) { return LetterOn(candidate) == asked; });
    TapFish(fish);
    Until([&] { return Screen().localQuestionCount != before; });
    // The counter moves before the fish has landed. Waiting for input and for something in the
    // aquarium lets the next catch start from a quiet screen.
    Until([&] { return InputAllowed() && Content().BB_Aquarium->ChildCount() > 0; }, 60);
  }

  void CatchWrong() {
    // Does not wait for a question as CatchRight does. With no letter asked, every lettered fish
    // would pass for a wrong one, so call it only while a letter is shown.
    const std::string asked = Asked();
    const Ref<Object> fish = UntilFish([&](const Object& candidate) {
      const std::string shown = LetterOn(candidate);
      return !shown.empty() && shown != asked;
    });
    TakeHeard();
    TapFish(fish);
    // Two frames are enough because the wrong sound and the lion's animation must answer the tap
    // at once.
    Step(2);
    EXPECT_TRUE(Heard("Fishing_Wrong"));
    EXPECT_EQ(Content().SpineLion->Current(), "Fish/Tv_N_Wrong");
  }

  // Plays up to the fun level, in which only this kind of special fish comes.
  void UntilFunLevelWith(const std::string& special) {
    Until([&] { return !Asked().empty() && InputAllowed(); });
    // The list is replaced before the fun level begins, so that even its first special fish is of
    // the wanted kind.
    Content().lstSpecialFishesPrefab = {Template("Fishing/" + special, *Screen().modeBundle)};
    // One short of a full cycle: with ten catches to a cycle the counter stands at 9, and the
    // right catch below starts the fun level.
    Screen().localQuestionCount = fishing::kCatchesPerCycle - 1;
    CatchRight();
    Until([&] { return Screen().isFunLevel; });
  }

  Ref<Object> UntilSpecialFish(const std::string& name) {
    return UntilFish([&](const Object& fish) { return fish.name == name; });
  }

  // In the fun level any fish that takes taps is a catch.
  void CatchAnyInFunLevel() {
    const int before = Screen().localQuestionCount;
    TapFish(UntilFish([](const Object&) { return true; }));
    Until([&] { return Screen().localQuestionCount != before; });
  }
};

TEST_F(Fishing, IsPlayedThroughAFunLevelAndLeftInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    OpenFishing(language);
    Until([&] { return !Asked().empty(); });
    UntilHeard(LetterVoice(Asked()).Name());
    EXPECT_TRUE(Heard("Underwater_Loop"));

    // A wrong catch must not count. If it did, praise and the new letter would come one catch
    // early in the loop below.
    CatchWrong();
    std::vector<std::string> letters = {Asked()};
    for (int catches = 1; catches <= fishing::kCatchesPerCycle; ++catches) {
      SCOPED_TRACE(catches);
      TakeHeard();
      CatchRight();
      // Has to come before TakeHeard below, which hands over the heard clips and empties the list.
      EXPECT_TRUE(Heard("Fishing_Right"));
      const std::vector<std::string> heard = TakeHeard();
      const bool praised = std::ranges::any_of(heard, [&](const std::string& clip) {
        return std::ranges::any_of(std::vector<std::string>{"perfect", "fantastic", "amazing", "great"},
                                   [&](const std::string& word) { return clip.starts_with(word + "_"); });
      });
      // Praise is due on catches 3, 6 and 9 of the ten, and its absence on the others is checked
      // as well.
      EXPECT_EQ(praised, catches % 3 == 0);
      // On the fifth catch the letter must change before the loop goes on, or CatchRight could
      // read the old one and look for fish of the wrong letter.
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
    // The end of the fun level brings the counter back to 0 and asks a letter other than the last
    // one.
    Until([&] { return !Screen().isFunLevel && !Asked().empty() && InputAllowed(); }, 30);
    EXPECT_EQ(Screen().localQuestionCount, 0);
    EXPECT_NE(Asked(), letters.back());
    UntilHeard(LetterVoice(Asked()).Name(), 10);

    EXPECT_EQ(FishingMode::kHelpShown.Get(), 1);
    EXPECT_GE(FishingMode::kCatches.Get(), fishing::kCatchesPerCycle);
    LeaveByHandle(kGame);
  });
}

TEST_F(Fishing, ItsPackIsFetchedWithItsProgressShownAndThenOpens) {
  OpenAfterFetchingItsPack("FishButton", "ProgressIconFisMode", kGame);
  // A catch shows that the fetched pack can be played, not merely that its screen opens.
  CatchRight();
}

// A clip or an animation that is not there is silent or still, and nothing else would say so.
TEST_F(Fishing, EveryClipAndAnimationItNamesIsThere) {
  OpenFishing();
  for (const char* clip :
       {"Underwater_Loop", "Tovin_Thought bubble Fish", "Fishing_Right", "Fishing_Wrong", "Fishing_Rope",
        "Fish_Happy_1", "Fish_Happy_2", "Fish_Happy_3", "Fish_Happy_4", "Fish_Happy_5", "Fish_Happy_6",
        "Fish jump in Aquarium water Splash", "Big_Fish Touch", "Crab Cut Door", "Puffer Fish Touch_Change",
        "Puffer Fish mouthWater Throw", "BigFish_Push", "Electric_Shock", "Line_Snap"})
    EXPECT_TRUE(Screen().LoadAudioFromAssetBundle(clip)) << clip;
  // The spoken title is looked up by language through AssetBundleManager, while the clips above
  // are loaded through the game's own screen.
  EXPECT_TRUE(AssetBundleManager::LoadAudioFromAssetBundle("catch_the_fish_with_the_letter", "EN"));
  for (const char* animation :
       {"Common/Tv_N_Idle", "Common/Tv_N_Idle_EB", "Common/Tv_N_Hi", "Common/Tv_N_Lookaround_Wow",
        "Common/Tv_N_Look_Down", "Common/Tv_N_Point_Fishing", "Common/Tv_N_Look_Left",
        "Common/Tv_N_Look_Right", "Common/Tv_N_Laugh", "Common/Tv_N_Yes", "Fish/Tv_N_Collect_Right_P",
        "Fish/Tv_N_Collect_Right_Loop", "Fish/Tv_N_Collect_Right_R", "Fish/Tv_N_Right", "Fish/Tv_N_Wrong",
        "Fish/Tv_N_BigFish_Push", "Fish/Tv_N_Electric_Shock", "Fish/Tv_N_Crab", "Fish/Tv_N_Water_Face"})
    EXPECT_TRUE(Content().SpineLion->HasAnimation(animation)) << animation;
}

TEST_F(Fishing, EachSpecialFishFightsTheHookInItsOwnWay) {
  OpenFishing();
  UntilFunLevelWith("SpecialFish_Whale");
  Object& lion = Content().SpineLion->Self();
  TakeHeard();
  TapFish(UntilSpecialFish("SpecialFish_Whale"));
  UntilHeard("BigFish_Push");
  EXPECT_TRUE(Heard("Big_Fish Touch"));
  // The resting place is noted here because the lion is already being moved. The whale must shift
  // him by 20 from it, and he must be back within half a unit when the hook follows its bone
  // again.
  const float before = Content().BoatPosition.x;
  Wait(1);
  EXPECT_NEAR(std::abs(lion.anchoredPosition.x - before), 20, 1) << "the whale pushes the boat";
  Until([&] { return Content().boneHook->mode == BoneFollower::Mode::Follow && InputAllowed(); });
  EXPECT_NEAR(lion.anchoredPosition.x, before, 0.5f);

  // Swapped in the middle of the fun level. Whales already sent may still swim by, so the next
  // fish is waited for by name.
  Content().lstSpecialFishesPrefab = {Template("Fishing/SpecialFish_Electric", *Screen().modeBundle)};
  // The reference is kept because it turns false once its object is destroyed, which is how the
  // last check on this fish tells that it lives on.
  Ref<Object> electric = UntilSpecialFish("SpecialFish_Electric");
  TapFish(electric);
  Wait(0.5f);
  EXPECT_TRUE(lion.At("eleccurrent_to_tovin").IsActive());
  EXPECT_EQ(Content().SpineLion->Current(), "Fish/Tv_N_Electric_Shock");
  // Together with the half second above this is 3.6 seconds after the tap, by which time the
  // current must be off.
  Wait(3.1f);
  EXPECT_FALSE(lion.At("eleccurrent_to_tovin").IsActive());
  EXPECT_TRUE(electric) << "an electric fish swims off after its shock";

  Content().lstSpecialFishesPrefab = {Template("Fishing/SpecialFish_Crab", *Screen().modeBundle)};
  TakeHeard();
  Ref<Object> crab = UntilSpecialFish("SpecialFish_Crab");
  TapFish(crab);
  UntilHeard("Crab Cut Door");
  // The crab leaves the panel while it hangs on the hook; being back under it means that it has
  // got free.
  Until([&] { return crab->Parent() == Content().FishPanel; });
  Until([&] { return Content().SpineLion->Current() == "Common/Tv_N_Laugh"; }, 3);

  Content().lstSpecialFishesPrefab = {Template("Fishing/SpecialFish_puffer", *Screen().modeBundle)};
  TakeHeard();
  TapFish(UntilSpecialFish("SpecialFish_puffer"));
  UntilHeard("Puffer Fish Touch_Change", 1);
  UntilHeard("Puffer Fish mouthWater Throw", 5);
  EXPECT_EQ(Content().SpineLion->Current(), "Fish/Tv_N_Water_Face");
  Wait(0.4f);
  EXPECT_TRUE(Content().Splash_pufferFish->IsActive());
  // Four catches fill the bar, and the fun level ends once.
  Until([&] { return !Screen().isFunLevel; }, 20);
  EXPECT_EQ(Screen().localQuestionCount, 0);
}

// Mended: a fifth catch began the ending again, or counted after the reset.
TEST_F(Fishing, FromTheFourthCatchOfAFunLevelFishTakeNoTaps) {
  OpenFishing();
  UntilFunLevelWith("SpecialFish_Whale");
  // Stops one catch short, so that the whale below is the one that fills the bar.
  for (int catches = 1; catches < fishing::kFunLevelCatches; ++catches) CatchAnyInFunLevel();
  // A whale's fight ends well before the bar is full, so the child may try again in between.
  TapFish(UntilSpecialFish("SpecialFish_Whale"));
  Until([&] { return Screen().localQuestionCount == fishing::kFunLevelCatches; });
  int taps = 0;
  while (Screen().isFunLevel) {
    Step();
    // While input is locked a tap would be swallowed by the lock and prove nothing, so only the
    // open moments are used.
    if (!InputAllowed()) continue;
    if (const Ref<Object> fish = Reachable([](const Object&) { return true; })) {
      TapFish(fish);
      ++taps;
    }
    // Looked at after every tap, while the level is still ending: the counter must neither pass
    // the full bar nor start over.
    ASSERT_EQ(Screen().localQuestionCount, fishing::kFunLevelCatches);
  }
  // Without this the test would also pass if input had stayed locked throughout and no fish had
  // been tapped.
  EXPECT_GT(taps, 0) << "no moment came to try";
  // Leaves time for a late catch to show itself after the reset, when it would lift the counter
  // from 0.
  Wait(2);
  EXPECT_EQ(Screen().localQuestionCount, 0);
  EXPECT_FALSE(Screen().isFunLevel);
}

TEST_F(Fishing, AnIdleLionLooksAroundAfterFiveIdlesAndAStretchAndKeepsHisTurnAfterAReaction) {
  OpenFishing();
  std::vector<std::string> played;
  Content().SpineLion->started.Add(&Screen(),
                                   [&](const std::string& animation) { played.push_back(animation); });
  const auto seen = [&](const char* animation) { return std::ranges::count(played, animation); };
  Until([&] { return seen("Common/Tv_N_Lookaround_Wow") > 0; }, 40);
  const auto stretch = std::ranges::find(played, "Common/Tv_N_Idle_EB");
  // Without a stretch in the list there would be no following animation to look at, so the test
  // ends here.
  ASSERT_NE(stretch, played.end());
  EXPECT_EQ(*std::next(stretch), "Common/Tv_N_Lookaround_Wow");
  // Counts the plain idles before the first stretch, whatever other animations came between them.
  EXPECT_GE(std::count(played.begin(), stretch, "Common/Tv_N_Idle"), 5);

  // The reaction breaks into the idling. If it also restarted the round of looks, the wide look
  // around would be played a second time before the look down.
  CatchWrong();
  Until([&] { return seen("Common/Tv_N_Look_Down") > 0; }, 40);
  EXPECT_EQ(seen("Common/Tv_N_Lookaround_Wow"), 1) << "the turn goes on with the next look";
}

// Mended: a fish of the old letter caught before the new one was asked counted for it, so the new letter
// never came and the shells stayed hidden.
TEST_F(Fishing, BetweenTwoLettersNoFishIsCaught) {
  OpenFishing();
  for (int catches = 1; catches < fishing::kCatchesPerLetter; ++catches) CatchRight();
  const std::string old = Asked();
  // The fifth catch uses up the letter. From here until RightAnswer changes, the counter has to
  // stay at five.
  CatchRight();
  int taps = 0;
  while (Screen().RightAnswer == old) {
    Step();
    if (!InputAllowed()) continue;
    // A fish sent in the meanwhile carries the old letter; it would come into reach at the edge.
    for (const Ref<Object>& fish : Content().FishPanel->Children()) {
      const Ref<Button> button = fish->Get<Button>();
      if (!button || !button->IsActive() || LetterOn(*fish) != old) continue;
      // The swim is stopped and the fish put in the middle, since the gap between letters is too
      // short to wait for it. A running tween would carry it off again, and the Step lets the new
      // place take effect before the tap.
      fish->Get<SwimmingFish>()->moveTween.Kill();
      fish->anchoredPosition.x = 0;
      Step();
      TapFish(fish);
      ++taps;
      break;
    }
    ASSERT_EQ(Screen().localQuestionCount, fishing::kCatchesPerLetter);
  }
  EXPECT_GT(taps, 0) << "no moment came to try";
  // Full opacity means that the shells are shown again. The catch after it must bring the counter
  // to six, so counting has resumed.
  Until([&] { return Content().CollectdlettersObject->Get<FadeGroup>()->alpha == 1; }, 10);
  CatchRight();
  EXPECT_EQ(Screen().localQuestionCount, fishing::kCatchesPerLetter + 1);
}

// A fish may swim off the screen while the hook is on its way to it.
TEST_F(Fishing, AFishThatLeavesBeforeTheHookArrivesLeavesTheHookEmpty) {
  OpenFishing();
  Until([&] { return !Asked().empty(); });
  const std::string asked = Asked();
  const Ref<Object> fish = UntilFish([&](const Object& candidate) { return LetterOn(candidate) == asked; });
  TapFish(fish);
  // Long enough for the hook to be on its way, but short enough that it has not reached the fish.
  Wait(0.3f);
  fish->Destroy();
  // Input must come back even though there is no fish to bring in, or the child could do nothing
  // more.
  Until([&] { return InputAllowed(); }, 10);
  EXPECT_EQ(Content().BB_Aquarium->ChildCount(), 0);
  EXPECT_EQ(Content().boneHook->mode, BoneFollower::Mode::Follow);
  CatchRight();
  // The lost fish was counted when it was tapped, before the hook arrived, so this catch is the
  // second.
  EXPECT_EQ(Screen().localQuestionCount, 2);
}

// Mended: a dark fish counted as a right catch.
TEST_F(Fishing, DarkFishSwimByWithoutTakingTaps) {
  OpenFishing();
  Ref<Object> dark;
  Until(
      [&] {
        for (const Ref<Object>& fish : Content().FishPanel->Children()) {
          const Vec2 middle = RectOf(*fish).Centre();
          // The name DarkFish_ itself contains Fish_, so the path under the finger may name
          // neither an ordinary fish nor the dark one. The tap then cannot land on a neighbour and
          // count by accident.
          if (fish->name.starts_with("DarkFish_") && middle.x > kEdgeMargin &&
              middle.x < WindowSize().x - kEdgeMargin && PathAt(middle).find("Fish_") == std::string::npos &&
              InputAllowed())
            dark = fish;
        }
        return static_cast<bool>(dark);
      },
      60);
  TakeHeard();
  TapFish(dark);
  Wait(0.5f);
  EXPECT_EQ(Screen().localQuestionCount, 0);
  EXPECT_FALSE(Heard("Fishing_Right") || Heard("Fishing_Wrong"));
}

// Mended: the letter waited for the length of a title that is not there.
TEST_F(Fishing, WithoutItsTitleTheLetterIsSaidAtOnce) {
  OpenFishing();
  // Emptied right after opening, before the thought bubble comes. The letter must then be heard
  // together with the bubble, with no further wait between the two checks.
  Content().clip_Title = {};
  TakeHeard();
  UntilHeard("Tovin_Thought bubble Fish");
  EXPECT_TRUE(Heard(LetterVoice(Screen().RightAnswer).Name()));
}

// The title asks for fishing in the language of the interface, whatever the letters.
TEST_F(Fishing, SaysItsTitleInTheInterfaceLanguageOverAnyLetters) {
  for (const auto& [interface, letters] : {std::pair{"ES", "EN"}, {"EN", "ES"}, {"HI", "HI"}}) {
    SCOPED_TRACE(interface);
    Stop();
    StartIn(*this, interface);
    // Set after the app has started and before the game opens, so that the letters can be in one
    // language and the title in another.
    Session::gameplayLocale = letters;
    OpenFishing(interface);
    const AudioClip expected =
        AssetBundleManager::LoadAudioFromAssetBundle("catch_the_fish_with_the_letter", "");
    // If the clip were missing on both sides, two empty names would compare equal and the test
    // would pass for nothing.
    ASSERT_TRUE(expected);
    EXPECT_EQ(Content().clip_Title.Name(), expected.Name());
  }
}

TEST_F(Fishing, DoubleTapsTwoFingersAPauseAndAResizeLeaveItPlayable) {
  OpenFishing();
  Until([&] { return !Asked().empty() && InputAllowed(); });
  // One reading is enough for the first two catches, because the letter changes only after the
  // fifth.
  const std::string asked = Asked();
  const auto right = [&](const Object& fish) { return LetterOn(fish) == asked; };
  Ref<Object> fish = UntilFish(right);
  TapFish(fish);
  // The second tap of a double tap lands on a fish already caught and must not raise the counter
  // to 2.
  TapFish(fish);
  Wait(0.8f);
  EXPECT_EQ(Screen().localQuestionCount, 1);
  Until([&] { return InputAllowed(); }, 10);

  // Two right fish under two fingers at once make one catch.
  Ref<Object> first;
  Ref<Object> second;
  Until(
      [&] {
        first = Reachable(right);
        // Leaves out the first fish, or one fish could be found twice. Both are searched in the
        // same frame, so both are in reach when the fingers go down.
        second = Reachable([&](const Object& other) { return right(other) && &other != first.Get(); });
        return InputAllowed() && first && second && first != second;
      },
      90);
  Down(RectOf(*first).Centre());
  Down(RectOf(*second).Centre(), 1);
  Up();
  Up(1);
  Wait(0.8f);
  EXPECT_EQ(Screen().localQuestionCount, 2);

  Pause();
  Wait(1);
  Resume();
  Resize(1024, 768);
  Wait(0.2f);
  // The swimming distance has to follow the new width: half of it plus 150, which for a width of
  // 1136 would be 718.
  EXPECT_FLOAT_EQ(Content().screenWidth, (Screen().Self().Size().x + 300) / 2);
  CatchRight();
  EXPECT_EQ(Screen().localQuestionCount, 3);
  Resize(1136, 640);
}

TEST_F(Fishing, TheBackKeyAtAnyMomentOrAHeldHandleLeavesForAFreshHome) {
  // Three different moments after opening, from almost at once to well into play.
  for (const float at : {0.2f, 2.5f, 8.f}) {
    SCOPED_TRACE(at);
    OpenFishing();
    Wait(at);
    PressBackTwice();
    ExpectHome(kGame);
    Until([&] { return InputAllowed(); });
  }
  // In the middle of a catch, the handle: nothing of the game is heard under the curtain.
  OpenFishing();
  Until([&] { return !Asked().empty(); });
  const std::string asked = Asked();
  TapFish(UntilFish([&](const Object& fish) { return LetterOn(fish) == asked; }));
  Wait(0.2f);
  Until([this] { return IsTappable("Close_Right"); });
  const Vec2 knob = CentreOf("Close_Right");
  Drag(knob, {WindowSize().x * 0.05f, knob.y});
  // Emptied after the handle has been let go, so that only clips begun during the leaving are
  // judged below.
  TakeHeard();
  Until("MainScreen");
  for (const std::string& clip : TakeHeard()) {
    EXPECT_FALSE(clip.starts_with("Fish") || clip.starts_with("Tovin_Thought") || clip.starts_with(asked))
        << clip << " under the curtain";
  }
  // A finger held on the handle while the back key closes the game.
  OpenFishing();
  Until([this] { return IsTappable("Close_Right"); });
  Down(CentreOf("Close_Right"));
  PressBackTwice();
  ExpectHome(kGame);
  // The finger is lifted only at home, after the game it was pressed in has gone. The catch below
  // shows that this touch blocks nothing in the next game.
  Up();
  OpenFishing();
  CatchRight();
}

}  // namespace
}  // namespace tovin
