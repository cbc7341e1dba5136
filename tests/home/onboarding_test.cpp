/*
 * Drives a first launch through its welcome popup and checks page turns, early closing, spoken
 * clips and right-to-left layout. Each test starts the app, waits for the popup where timing
 * matters, then acts by taps, swipes or keys and reads the result from the screen stack or the
 * popup's own counters. Those counters and the interface language are global state, so a test sets
 * the language before the popup appears and reads the counters only while it is open.
 */
#include "app/navigation/stack_manager.h"
#include "content/language/foreign_texts.h"
#include "engine/input/input.h"
#include "home/greetings/intro_queue.h"
#include "home/onboarding/onboarding_popup.h"
#include "home/onboarding/onboarding_speech.h"
#include "home/onboarding/speech_player.h"
#include "localisation/stored_values.h"
#include "localisation/ui_language.h"
#include "support/game_test.h"

namespace tovin {
namespace {

constexpr const char* kPopup = "OnBoardingHelpPopup";

class Onboarding : public GameTest {
 protected:
  Onboarding() { options.returning = false; }

  void OpenSecondPage() {
    TapWhenReady("BottomButtonPanel/btnNext");
    Wait(1.5f);
  }
  // A positive distance moves the finger to the left: 350 drags from x 400 to x 50, while -200
  // ends at x 600.
  void Swipe(float pixels) {
    UntilInputAllowed();
    Drag({400, 300}, {400 - pixels, 300}, 2);
    Wait(0.4f);
  }
  // Pages count from 0 but sub pages from 1. Both go through an Instance pointer, so the popup
  // must be open when they are called.
  static int Page() { return OnboardingPopup::Instance->currentPageCount; }
  static int SubPage() { return OnboardingSpeech::Instance->pageno; }
};

TEST_F(Onboarding, LeadsTheFirstLaunchToTheHomeScreenAndNeverComesBack) {
  options.intro = true;
  Start();
  Until(kPopup);
  EXPECT_FALSE(IsVisible("Corner/btnClose"));
  EXPECT_FALSE(IsTappable("TraceButton"));
  PressKey("Escape");
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen", kPopup}));

  // A short swipe of 45 turns nothing, and a swipe to the right has no earlier page to go to, so
  // only 350 moves on to page 1.
  for (const auto& [pixels, page] : {std::pair{45, 0}, {-200, 0}, {350, 1}}) {
    Swipe(pixels);
    EXPECT_EQ(Page(), page) << pixels;
  }
  EXPECT_TRUE(IsTappable("Corner/btnClose"));
  TapWhenReady("btnPrev");
  Wait(1.5f);
  EXPECT_TRUE(IsVisible("OurImpactTab") && !IsVisible("OurstoryTab") && IsVisible("btnPrev/iconDisable"));
  EXPECT_TRUE(Heard("LionYeah") && Heard("giggle_tovin"));

  // From page 0 the first two taps reach the last page and the third closes the popup, leaving the
  // home screen alone.
  for (int page = 0; page < 3; ++page) TapWhenReady("BottomButtonPanel/btnNext");
  EXPECT_EQ(Stack(), std::vector<std::string>{"MainScreen"});
  EXPECT_TRUE(Input::MultiTouch());
  Until([] { return IntroQueue::Instance->isAnyOtherAnimationWorking; });
  PressKey("Escape");
  EXPECT_EQ(Top(), "QuitConformPopup");

  Restart();
  Until("MainScreen");
  EXPECT_FALSE(StackManager::Instance()->onBoardingScreen);
}

// By keyboard on an Arabic device: the keys' help speaks Arabic before the offer, the offer shows the letters
// that Arabic's children trace, Escape leaves the welcome pages once they can be closed, and the quit
// question reads from the right.
TEST_F(Onboarding, AnArabicFirstLaunchByKeyboardSpeaksArabicAndReadsFromTheRight) {
  options.keyboard = true;
  options.locale = "ar_EG";
  Start();
  Until([this] { return Top() == "KeyBoardIntialHelp"; });
  // Each text is compared with the English one under its own key, such as "txt_keysMove", so an
  // untranslated or empty label fails.
  for (const char* words : {"Move", "Choose", "Back", "AnyKey"}) {
    SCOPED_TRACE(words);
    const std::string shown = TextOf(std::string("KeyBoardIntialHelp/Panel/") + words);
    EXPECT_FALSE(shown.empty());
    EXPECT_NE(shown, TextIn("EN", std::string("txt_keys") + words));
  }
  PressKey("Space");
  Until("InitialLanguageSelect");
  EXPECT_TRUE(IsVisible("RightBox/Letter")) << "Arabic teaches the English letters";
  EXPECT_FALSE(IsVisible("RightBox/AR"));
  PressKey("Return");
  Until(kPopup);
  PressKey("Escape");
  Step();
  EXPECT_EQ(Top(), kPopup) << "not before the pages can be closed";
  UntilTappable("Corner/btnClose");
  PressKey("Escape");
  Until("MainScreen");
  EXPECT_EQ(uiLanguage, "AR");
  PressKey("Escape");
  Until("QuitConformPopup");
  EXPECT_GT(CentreOf("QuitConformPopup/Panel/Friend").x, CentreOf("QuitConformPopup/Panel/Message").x);
  EXPECT_LT(CentreOf("QuitConformPopup/Panel/btnNo").x, CentreOf("QuitConformPopup/Panel/btnYes").x);
}

// The popup is still there 6.8 seconds after it was reached and gone a second later. Another popup
// is opened over it meanwhile, which shows that it removes itself from the stack and not whatever
// is on top.
TEST_F(Onboarding, TheBriefFormClosesItselfAndNothingElse) {
  Start();
  Wait(0.9f);
  uiLanguage = "ET";
  Until(kPopup);
  EXPECT_EQ(OnboardingPopup::Instance->lstActiveTabs.size(), 2u);
  EXPECT_FALSE(IsVisible("BottomButtonPanel"));
  Wait(1.1f);
  EXPECT_TRUE(IsVisible("Corner/btnClose"));
  StackManager::CommonPopUp();
  Wait(5.7f);
  EXPECT_TRUE(OnboardingPopup::Instance);
  Wait(1);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"MainScreen", "CommonPopup"}));
}

TEST_F(Onboarding, InArabicThePagesReadFromTheRightAndTurnOnASwipeToTheRight) {
  Start();
  Wait(0.9f);
  uiLanguage = "AR";
  Until(kPopup);
  UntilInputAllowed();
  EXPECT_LT(CentreOf("btnNext").x, CentreOf("btnPrev").x);
  EXPECT_LT(Get("btnNext/Look/Icon").WorldScale().x, 0);
  EXPECT_GT(CentreOf("Dots/Dot1").x, CentreOf("Dots/Dot3").x);
  EXPECT_GT(CentreOf("OurImpactTab/ScreenContent/Body_1").x, CentreOf("OurImpactTab/ScreenContent/Body_2").x);
  // Moved, not flipped: the words still read the right way round once they have popped in.
  EXPECT_GT(Get("OurImpactTab/ScreenContent/Body_1/txt").WorldScale().x, 0);

  // The reverse of the left-to-right case: 350, a swipe to the left, stays on page 0, and -350
  // turns to page 1.
  for (const auto& [pixels, page] : {std::pair{350, 0}, {-350, 1}}) {
    Swipe(pixels);
    EXPECT_EQ(Page(), page) << pixels;
  }
  Wait(1);
  EXPECT_GT(CentreOf("OurstoryTab/ScreenContent/Body/txt").x,
            CentreOf("OurstoryTab/ScreenContent/Body/Window").x);
}

TEST_F(Onboarding, ASpeechIsFetchedPausedReplacedAndPlayedToItsEnd) {
  Start();
  OpenSecondPage();
  Tap("Sound_1");
  UntilHeard("Speech_1");
  Wait(6);
  // Still on the first sub page after six seconds of speech, though without a speech the pane
  // moves on within 4.5 seconds of the same wait.
  EXPECT_EQ(SubPage(), 1);
  Tap("Sound_1");
  const std::string paused = TextOf("Sound_1/PlayMode/ProgressContainer/txt_ClipLength");
  EXPECT_EQ(paused, "00:06");
  Wait(1);
  EXPECT_EQ(TextOf("Sound_1/PlayMode/ProgressContainer/txt_ClipLength"), paused);
  Tap("Sound_1");
  Wait(1);
  EXPECT_EQ(TextOf("Sound_1/PlayMode/ProgressContainer/txt_ClipLength"), "00:07");

  Tap("Sound_2");
  UntilHeard("Speech_2");
  // Starting the second speech puts the first one's button back to its normal look.
  EXPECT_TRUE(IsVisible("Sound_1/Normal"));
  TakeHeard();
  Until([this] { return IsVisible("Sound_2/Normal"); });
  UntilHeard("MainMenuMusic", 1);
  // Seconds are rounded before they are split, so 59.6 becomes 60 and carries into the minute
  // instead of showing "00:60".
  EXPECT_EQ(MinutesAndSeconds(59.6f), "01:00");
}

TEST_F(Onboarding, SubPagesTakeTurnsUnlessAFingerHoldsThemOrTheDeviceIsNotEnglish) {
  Start();
  OpenSecondPage();
  Wait(4.5f);
  EXPECT_EQ(SubPage(), 2);
  const Vec2 pane = CentreOf("Body/Window");
  // Dragging to the right brings sub page 1 back. It is still shown 9.5 seconds later, about twice
  // the wait that first turned it, and then the turns resume.
  Drag(pane, pane + Vec2(90, 0));
  Wait(9.5f);
  EXPECT_EQ(SubPage(), 1);
  EXPECT_EQ(Get("Window/Content").anchoredPosition.x, 0);
  Until([] { return SubPage() == 2; }, 6);

  // The device language changes while the second page is open, so the test goes back and opens
  // that page again before checking it.
  kDeviceLanguage.Set("DE");
  TapWhenReady("btnPrev");
  OpenSecondPage();
  Wait(6);
  EXPECT_EQ(Get("Window/Content").anchoredPosition.x, -279);
  EXPECT_FALSE(IsVisible("BottomPanel"));
}

}  // namespace
}  // namespace tovin
