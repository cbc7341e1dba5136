/*
 * Plays the video screen from the home screen's button: which content it opens on, how the two
 * contents take turns, and how it is paused, resized and left. The fixture reads the state from
 * the one AutoMode::Instance and from the children of its safe area, so those checks need the
 * screen to be open. Tests that close the show return to the home screen, and several open it
 * again to prove that nothing was left stuck. The last test covers fetching the pack before the
 * show can open at all.
 */
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/settings/session.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/ui/button.h"
#include "games/video/characters/auto_mode_spine_character_controller.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"
#include "platform/preferences.h"
#include "support/action_game_test.h"
#include "support/language_test.h"

namespace tovin {
namespace {

constexpr const char* kScreen = AutoMode::kScreenName;
constexpr const char* kBunches = AutoMode::kPhaseTwo;
constexpr const char* kOneByOne = AutoMode::kPhaseOne;

class VideoLesson : public ActionGameTest {
 protected:
  // Starts the game only when it isn't running, so a second Open within a test goes back in from
  // the home screen. The language counts only for a start.
  void Open(const std::string& language = "EN") {
    if (!Running()) StartIn(*this, language);
    TapWhenReady("VideoButton");
    Until(kScreen);
  }

  // Dereferences the instance without a test, so call it only while the screen stands.
  static AutoMode& Screen() { return *AutoMode::Instance; }
  // What plays under the safe area, in order.
  std::vector<std::string> Contents() const {
    std::vector<std::string> names;
    for (const Ref<Object>& content : Get(kScreen).At("SafeArea").Children()) names.push_back(content->name);
    return names;
  }
  // Asks whichever content is on: the bunches if they are there, otherwise the letters one by one.
  // With neither the answer is false.
  static bool IsPlaying() {
    if (const Ref<AutoModeMainContentPhase2> bunches = Screen().objContent2) return bunches->isVideoPlaying;
    return Screen().objContent && Screen().objContent->isVideoPlaying;
  }
};

TEST_F(VideoLesson, OpensOnTheBunchesAndTakesTurnsWithTheLettersOneByOneInEveryLanguage) {
  InEveryLanguage([this](const std::string& language) {
    // Drops what was heard in the round before, or a greeting from an earlier language could pass
    // for this one's.
    TakeHeard();
    Open(language);
    EXPECT_EQ(Contents(), std::vector<std::string>{kBunches});
    EXPECT_TRUE(Screen().objContent2 && !Screen().objContent);
    // Only a lesson of English letters opens with the lion's greeting, whatever the language around it.
    const Ref<Skeleton> lion = Get(kScreen).FindBelow("SpineTovin")->Get<Skeleton>();
    // Asks for the language of the letters rather than the one passed in, as the two can differ.
    if (Session::gameplayLocale == "EN") {
      EXPECT_EQ(lion->Current(), "Tv_N_Hey friends let's");
      UntilHeard("Hey friends lets learn ABCs");
    } else {
      // Gives a greeting time to begin; checked at once, its absence would prove nothing.
      Wait(1);
      EXPECT_NE(lion->Current(), "Tv_N_Hey friends let's");
      EXPECT_FALSE(Heard("Hey friends lets learn ABCs"));
    }
    EXPECT_EQ(Stack().back(), kScreen);
    // A Ref turns false when its object is gone, which is how the check after the loop tells a
    // fresh copy from the first one.
    const Ref<Object> firstBunches = Get(kScreen).Find(std::string("SafeArea/") + kBunches);

    for (const char* next : {kOneByOne, kBunches, kOneByOne}) {
      // Called directly, so a turn comes at once without playing a whole show through. From the
      // bunches, three calls give the other content, the bunches, and the other again.
      Screen().SetupUIAsPerModeType();
      Step();
      EXPECT_EQ(Contents(), std::vector<std::string>{next});
      // Wrapped in a string so that the text is compared and not the two pointers.
      EXPECT_EQ(static_cast<bool>(Screen().objContent), next == std::string(kOneByOne));
      EXPECT_EQ(static_cast<bool>(Screen().objContent2), next == std::string(kBunches));
    }
    EXPECT_FALSE(firstBunches) << "each turn plays a fresh copy";
    LeaveByHandle(kScreen);
    EXPECT_TRUE(Session::isBackToMain);

    // The screen was left on the letters one by one, so opening on the bunches shows that the
    // turns are not carried over from one visit to the next.
    Open(language);
    EXPECT_EQ(Contents(), std::vector<std::string>{kBunches})
        << "a new opening starts again with the bunches";
    EXPECT_EQ(Screen().modeCounter, 1);
    PressBackTwice();
    ExpectHome(kScreen);
  });
}

TEST_F(VideoLesson, ALanguageCodeOfNoLanguageOfTheGamesTeachesTheEnglishLetters) {
  // Written before the start, so the game finds the unknown code when it first reads its settings.
  options.beforeStart = [] { Preferences::SetString("gameplayLocale", "XX"); };
  Open();
  EXPECT_EQ(Session::gameplayLocale, "EN");
  ASSERT_TRUE(Screen().objContent2);
  EXPECT_EQ(Screen().objContent2->Plan().size(), 26u);
}

TEST_F(VideoLesson, BackPressedAtAnyMomentOfTheOpeningLeavesNothingStuck) {
  StartIn(*this, "EN");
  // From a press in the same moment as the tap to one well into the show. Each round ends on the
  // home screen, where the next one begins.
  for (const float after : {0.f, 0.5f, 1.5f, 2.9f, 3.5f, 5.f}) {
    SCOPED_TRACE(after);
    TapWhenReady("VideoButton");
    Wait(after);
    PressBackTwice();
    // Presses under the curtain leave the show to open; either way a player is never left without a way on.
    Wait(Curtain::kSeconds + 1);
    // The presses may have closed the show or come too early to count. If it is open, two more
    // presses must close it.
    if (Top() == kScreen) {
      Until(kScreen);
      PressBackTwice();
      ExpectHome(kScreen);
    }
    Until("MainScreen");
    // Neither the screen nor a "GameplayClose" may stay behind, even hidden under the home screen.
    EXPECT_EQ(Count("GameplayClose") + Count(kScreen), 0);
  }
}

TEST_F(VideoLesson, HidesTheHandlesAidsAndLeavesByTwoBackPressesUnderAHeldFinger) {
  Open();
  // The right handle becoming tappable marks the screen as ready; checked earlier, the other aids
  // might merely not have come yet.
  Until([this] { return IsTappable("Close_Right"); });
  for (const char* aid : {"Close_Left", "transBG", "arrow", "hand"}) EXPECT_FALSE(IsVisible(aid)) << aid;
  // A finger held on the show, and dragged, while it closes.
  const Vec2 middle = WindowSize() * 0.5f;
  // The finger stays down through both back presses and the way home, and is lifted only there.
  // Opening the show once more then proves that the held touch did not block later taps.
  Down(middle);
  Move(middle + Vec2{120, 40});
  PressBackTwice();
  Step();
  EXPECT_FALSE(IsPlaying()) << "the show plays on under the curtain";
  ExpectHome(kScreen);
  Up();
  TapWhenReady("VideoButton");
  Until(kScreen);
}

TEST_F(VideoLesson, ThePressKeyPlaysAndPausesTheShowByKeyboard) {
  options.keyboard = true;
  // Keeps the keyboard help from showing at launch, so the keys go to the show.
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Open();
  Until([] { return IsPlaying(); });
  UntilInputAllowed();
  // As the curtain lifts.
  Wait(1);
  PressKey("Space");
  // Waits for the change instead of checking at once, because a press does not take effect in the
  // same moment.
  Until([] { return !IsPlaying(); }, 2);
  Wait(0.6f);  // The button takes presses again half a second after its press.
  PressKey("Return");
  Until([] { return IsPlaying(); }, 2);
}

TEST_F(VideoLesson, ANewWindowSizeAndAPauseLeaveItPlayingAndItStillCloses) {
  Open();
  Resize(1024, 768);
  Step(5);
  // The pause falls between two resizes, so the show must come through both and still have a
  // single content under its safe area.
  Pause();
  Step(5);
  Resume();
  Resize(2340, 1080);
  Wait(1);
  EXPECT_EQ(Top(), kScreen);
  EXPECT_EQ(Contents().size(), 1u);
  LeaveByHandle(kScreen);
}

// A tap on the bunches brings their play button, which keeps clear of the friend who stands and dances on the
// stage below the letters, in every window shape.
TEST_F(VideoLesson, TheBunchesPlayButtonKeepsClearOfTheFriendOnStage) {
  // The friend's body about the place it stands on, in canvas units: as wide as a friend, and from its feet
  // to above its head.
  constexpr Rect kBody{{-130, -20}, {260, 320}};
  for (const auto& [width, height] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // The window's size is taken from the options at a start, so the game has to be stopped for
    // Open to start it in the new shape.
    Stop();
    options.width = width;
    options.height = height;
    Open();
    int seen = 0;
    for (int look = 0; look < 20; ++look) {
      Wait(1.5f);
      // The bunches can end before the twenty looks are through, and then there is no friend left
      // to look at.
      if (!Screen().objContent2) break;
      const Ref<AutoModeSpineCharacterController> friendOnStage = Screen().objContent2->CurrentCharacter();
      if (!friendOnStage || !friendOnStage->Self().IsActive()) continue;
      Tap(CentreOf("TapArea"));
      Wait(0.4f);
      // A look without the button has nothing to measure and is not counted.
      if (!IsVisible("btnPlayPause")) continue;
      const Object& stands = friendOnStage->Self();
      const Vec2 corner = PixelOf(stands.ToWorld(kBody.min)), across = PixelOf(stands.ToWorld(kBody.Max()));
      // Going from canvas to pixels may turn an axis round, so the smaller coordinates and the
      // absolute differences make a proper rectangle whichever corner comes first.
      const Rect body{{std::min(corner.x, across.x), std::min(corner.y, across.y)},
                      {std::abs(across.x - corner.x), std::abs(across.y - corner.y)}};
      EXPECT_FALSE(RectOf(Get("btnPlayPause")).Overlaps(body)) << stands.name;
      ++seen;
    }
    // Every look could have been skipped above; without this the test would pass having compared
    // nothing.
    EXPECT_GT(seen, 0);
  }
}

TEST_F(VideoLesson, ItsButtonFetchesThePackWithItsProgressShownBeforeTheShowOpens) {
  StartShortOfRoomForPacks();
  Until("MainScreen");
  MakeRoomForPacks();
  UntilTappable("VideoButton");
  // Submitted directly, with no time passing before the next check, so the progress is looked for
  // right after the press.
  Get("VideoButton").Get<Button>()->OnSubmit();
  EXPECT_TRUE(IsVisible("ProgressIconVideoMode"));
  // The fetch is over when its progress disappears. The home screen must still be on top then, and
  // a second press opens the show.
  Until([this] { return !IsVisible("ProgressIconVideoMode"); });
  EXPECT_NE(Top(), kScreen) << "the show opens only on a press";
  TapWhenReady("VideoButton");
  Until(kScreen);
  EXPECT_EQ(Contents(), std::vector<std::string>{kBunches});
}

}  // namespace
}  // namespace tovin
