/*
 * Plays the find-the-letter game by touch and by keyboard, and checks its rounds, certificate
 * reports, help and ways out. The fixture compares each balloon's text with the sign in
 * txt_letter, and Answer() waits until the round is playable before it taps the match. A full
 * round goes from that tap through Next to UntilNextRound(); the tests about leaving break this
 * path at a chosen moment. Static state in Session, ChildSettings and RewardRotation is set or
 * read directly to reach the rarer cases.
 */
#include <algorithm>
#include <set>

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "engine/input/selection.h"
#include "games/common/letters.h"
#include "games/common/progress.h"
#include "games/common/voices.h"
#include "home/flow/close_handle.h"
#include "home/flow/reward_rotation.h"
#include "platform/preferences.h"
#include "profiles/records/child_records.h"
#include "profiles/store/word_filter.h"
#include "profiles/user_data_manager.h"
#include "rewards/certificates/certificate_keys.h"
#include "rewards/certificates/certificates_manager.h"
#include "support/earned.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "FindLetter";

class FindTheLetter : public RoundGameTest {
 protected:
  // The first balloon that carries, or does not carry, the sign's letter.
  std::string Balloon(bool right) {
    for (const char* name : {"Letter_1", "Letter_2", "Letter_3", "Letter_4"}) {
      if ((TextOf(name) == TextOf("txt_letter")) == right) return name;
    }
    throw DriverError("no such balloon");
  }
  void Answer() {
    UntilPlayable();
    Tap(Balloon(true));
  }
  // Looks at the first balloon on each frame for the given time. One frame below 0.9 is enough, so
  // a shrink that is over before the time is up still counts.
  bool Beckons(float seconds) {
    bool shrank = false;
    OnEachFrame([&] { shrank |= Get("balloon1").scale.x < 0.9f; });
    Wait(seconds);
    // The callback refers to the local variable above, so it has to be replaced before this method
    // returns.
    OnEachFrame({});
    return shrank;
  }
};

TEST_F(FindTheLetter, IsPlayedThroughARewardAndLeftInEveryLanguage) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    StartIn(*this, language);
    OpenFromHome(FindTheLetterRoad(), kGame, language);
    std::vector<int> certificates;
    OnCertificateProgress.Add(ThisRun(), [&](int id, auto&, auto&) { certificates.push_back(id); });

    std::set<std::string> asked;
    for (int round = 1; round <= 4; ++round) {
      UntilPlayable();
      const std::string letter = TextOf("txt_letter");
      EXPECT_TRUE(asked.insert(letter).second);
      EXPECT_TRUE(Heard(LetterVoice(letter).Name()));
      EXPECT_EQ(Count("GameplayClose"), 1);
      EXPECT_TRUE(IsVisible("FindLetter/Lion"));
      EXPECT_FALSE(IsVisible("GamePlayBG/Lion"));
      for (const char* name : {"Letter_1", "Letter_2", "Letter_3", "Letter_4"}) EXPECT_TRUE(IsTappable(name));

      Tap(Balloon(false));
      Answer();
      UntilTappable("btnFindNext");
      // A different label from the sign, txt_letter: it shows the letter again once the round is
      // won.
      EXPECT_EQ(TextOf("txtletter"), letter);
      EXPECT_NE(TextOf("txtheader"), "");
      TakeHeard();
      PressNext();
      UntilNextRound(kGame);
    }
    // Each win reports 3 and then 13, and the mistake made in each round reports nothing.
    EXPECT_EQ(certificates, (std::vector{3, 13, 3, 13, 3, 13, 3, 13}));
    ChildRecords::LoadActivities();
    EXPECT_GE(std::ranges::count(ChildRecords::activities, "Learning", &ActivityRecord::GameMode), 4);

    DragHandle();
    ExpectHome(kGame);
  }
}

TEST_F(FindTheLetter, ACertificateForSmallLettersInterruptsNextAndThenGoesOnByItself) {
  OpenFromHome({"FindLetterButton", "btnLowerCase"}, kGame);
  std::vector<int> certificates;
  OnCertificateProgress.Add(ThisRun(), [&](int id, auto&, auto&) { certificates.push_back(id); });
  Answer();
  Wait(10);
  EXPECT_EQ(certificates, (std::vector{4, 14}));
  EXPECT_EQ(TextOf("txtheader"), ToLower(TextOf("txtheader")));
  EXPECT_EQ(CertificatesManager::getCertificateCompleteCount(4), "1");

  certificate_keys::kPopupDue.Set(1);
  // With the popup marked as due, Next leads to the certificate first and not straight to a new
  // round.
  PressNext();
  Wait(4);
  EXPECT_EQ(Top(), "CertificateGetPopup");
  EXPECT_FALSE(IsVisible("GameplayClose") || IsVisible("GamePlayBG"));
  // Nothing is tapped here: the popup has to go away by itself and give the game back.
  Until([this] { return Top() == kGame; }, 2);
  UntilNextRound(kGame);
  UntilPlayable();
  EXPECT_EQ(Count("GameplayClose"), 1);
}

TEST_F(FindTheLetter, IgnoresTapsUntilTheLetterIsSpokenAndHelpsAfterTwoMistakes) {
  OpenGame(kGame);
  Tap(Balloon(true));
  UntilPlayable();
  EXPECT_FALSE(IsVisible("CollectorPopup"));

  Tap(Balloon(false));
  Wait(1.1f);
  Tap(Balloon(false));  // Still wiggling: it does not count.
  EXPECT_EQ(Count("hand_click"), 0);
  // About 1.6 seconds after the first mistake the wiggle is over, so the next tap is the second
  // mistake that counts and brings the hand.
  Wait(0.5f);
  Tap(Balloon(false));
  EXPECT_TRUE(Get("hand_click").IsInside(*Get(Balloon(true)).Parent()));

  Answer();
  const double tapped = Time();
  EXPECT_EQ(Count("hand_click"), 0);
  Until([this] { return Get("panel_Next").anchoredPosition.y >= 15; });
  // Timed from the right tap until the Next panel has risen to 15; anything from 9.7 to 10 seconds
  // passes.
  EXPECT_NEAR(Time() - tapped, 9.85, 0.15);
}

TEST_F(FindTheLetter, TwoFingersAreTwoTapsButADoubleTapOnNextIsOne) {
  OpenGame(kGame);
  for (const bool rightLiftedFirst : {true, false}) {
    UntilPlayable();
    const std::vector<std::string> heard = rightLiftedFirst ? TapTogether(Balloon(true), Balloon(false))
                                                            : TapTogether(Balloon(false), Balloon(true));
    // Letter taps do not wait for the input lock, so a wrong tap does not hold back the right one.
    EXPECT_EQ(std::ranges::count(heard, "right"), 1);
    // A right tap lifted first closes the round, so the wrong one stays silent. Lifted second, it
    // still wins after the wrong one has sounded. Both passes therefore end in a won round and can
    // go on to Next without another answer.
    EXPECT_EQ(std::ranges::count(heard, "wrong"), rightLiftedFirst ? 0 : 1);
    PressNext(2);
    UntilNextRound(kGame);
    UntilPlayable();
    EXPECT_EQ(Count("GameplayClose"), 1);
  }
}

TEST_F(FindTheLetter, TheFinishingSoundRepeatsUntilNext) {
  OpenGame(kGame);
  Answer();
  ExpectRepeatsUntilNext(kGame, "sparkle");
}

TEST_F(FindTheLetter, ARoundWithoutVoicesStillCountsAndEnds) {
  StartIn(*this, "EN");
  UntilInputAllowed();
  Session::gameplayLocale = "XX";
  std::vector<int> certificates;
  OnCertificateProgress.Add(ThisRun(), [&](int id, auto&, auto&) { certificates.push_back(id); });
  OpenGame(kGame);
  // Confirms the setup: if a voice were found here, the rest would pass without having tried a
  // silent round.
  EXPECT_FALSE(Voice("apple"));
  Answer();
  PressNext();
  EXPECT_EQ(certificates, (std::vector{3, 13}));
  UntilNextRound(kGame);
  UntilPlayable();
}

TEST_F(FindTheLetter, BeckonsAnIdleChildUnlessHelpIsOff) {
  OpenGame(kGame);
  // The four watches follow on from each other: nothing up to 14.5 seconds, a shrink before 17.5,
  // nothing up to 28.5, and another before 31.5. A change to one length shifts the windows after
  // it.
  EXPECT_FALSE(Beckons(14.5f));
  EXPECT_TRUE(Beckons(3));
  EXPECT_FALSE(Beckons(11));
  EXPECT_TRUE(Beckons(3));

  ChildSettings::showHelp = 1;
  // Three mistakes are more than the two that would bring the hand, and the 18 seconds of watching
  // are longer than the idle wait measured above.
  for (int mistake = 0; mistake < 3; ++mistake) {
    Tap(Balloon(false));
    EXPECT_FALSE(Beckons(6));
  }
  EXPECT_EQ(Count("hand_click"), 0);
}

TEST_F(FindTheLetter, IsPlayedByKeyboardAcrossAResize) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  OpenGame(kGame);
  for (int round = 0; round < 2; ++round) {
    UntilPlayable();
    // The arrows go round in a circle, and the selection is checked before each press. A balloon
    // reached with the fifth arrow is not checked but is still submitted by Return.
    for (const char* arrow : {"Right", "Down", "Left", "Up", "Right"}) {
      if (Selection::Current() == &Get(Balloon(true))) break;
      PressKey(arrow);
      Wait(0.3f);
    }
    PressKey("Return");
    Wait(1);
    Resize(round ? 2340 : 1024, round ? 1080 : 768);
    // With the second before the resize this makes ten, just past the 9.85 or so that the Next
    // panel takes to rise, so Return now lands on Next.
    Wait(9);
    PressKey("Return");
    UntilNextRound(kGame);
  }
}

TEST_F(FindTheLetter, BackKeyLeavesCleanlyAtAnyMomentAfterNext) {
  // Before the hand-over, while the game is hidden (with and without a reward waiting), and as it slides in.
  for (const auto& [seconds, backgrounds] : {std::pair{0.1f, 0}, {1.2f, 0}, {1.2f, 3}, {3.f, 0}}) {
    SCOPED_TRACE(seconds);
    OpenGame(kGame);
    // A value of 3 is what makes a reward wait at the hand-over; 0 goes on without one.
    RewardRotation::Instance->completedLevels = backgrounds;
    Answer();
    PressNext();
    Wait(seconds);
    // The name is copied before leaving, so that the check afterwards still knows which screen to
    // look for. It is empty when no reward was picked.
    const std::string reward = RewardRotation::Instance->nextScreenName;
    PressBackTwice();
    ExpectHome(kGame);
    if (!reward.empty()) {
      EXPECT_EQ(Count(reward), 0);
    }
  }
}

TEST_F(FindTheLetter, BackKeyJustAfterItsTileDoesNotLeaveTheHomeScreenBeneath) {
  StartIn(*this, "EN");
  TapWhenReady("FindLetterButton");
  PressKey("Escape");
  OpenFromHome({"btnUpperCase"}, kGame);
  // The Escape right behind the tile must neither keep the choice of letter case from opening nor
  // leave another screen on the stack with the game.
  EXPECT_EQ(Stack(), std::vector<std::string>{kGame});
}

TEST_F(FindTheLetter, APopupAboveTheGameClosesWithIt) {
  OpenGame(kGame);
  DragHandle();
  // Pushed when the handle has already been dragged, so the closing game has to take along a popup
  // that was not there at the start.
  StackManager::Push(Object::Create("CertificateGetPopup", StackManager::CanvasUIInstance()));
  ExpectHome(kGame);
}

TEST_F(FindTheLetter, TheHandleClosesOnlyWhenOneFingerDragsItPastTheMark) {
  OpenGame(kGame);
  UntilPlayable();
  std::vector<bool> painting;
  CloseHandle::PlayAllowed().Add(ThisRun(), [&](bool allowed) { painting.push_back(allowed); });
  const Vec2 knob = CentreOf("Close_Right");

  Tap("Close_Right");
  DragHandle(450);
  Wait(0.3f);
  EXPECT_EQ(CentreOf("Close_Right"), knob);

  Down(knob);
  Down(knob, 1);
  Move({100, knob.y}, 1);
  Up(1);
  // The second finger's drag and release do not move the handle: it still belongs to the first
  // finger, which is down and has not moved.
  EXPECT_TRUE(CloseHandle::IsHeld() && IsVisible("Close_Left") && !Session::isTouchAvailable);
  Pause();
  Resume();
  Wait(0.3f);
  // The first finger was not lifted; the pause itself let go of the handle.
  EXPECT_TRUE(!CloseHandle::IsHeld() && !IsVisible("Close_Left") && Session::isTouchAvailable);
  // One false and one true for each grab: the tap, the short drag, and the hold that the pause
  // ended. The second finger adds no pair.
  EXPECT_EQ(painting, (std::vector{false, true, false, true, false, true}));

  DragHandle();
  EXPECT_EQ(RewardRotation::Instance->completedLevels, 0);
  ExpectHome(kGame);
}

TEST_F(FindTheLetter, TheBagAsksEachLetterOnceAndNeverSpellsAFilteredWord) {
  OpenGame(kGame);
  Wait(3);
  // Picks the first filtered word of four characters. The list must be filled and hold such a word
  // by now, since the result is used straight away.
  const auto word = std::ranges::find(WordFilter::lstRemovableWords, 4u, &std::string::size);
  Letters pool = {"Q"};
  for (const char letter : *word) pool.push_back(ToUpper(std::string(1, letter)));
  LetterBag bag(pool);
  for (int cycle = 0; cycle < 10; ++cycle) {
    Letters answers;
    for (size_t i = 0; i < pool.size(); ++i) {
      const LetterBag::Question question = bag.Draw(4);
      EXPECT_EQ(std::ranges::count(question.choices, question.answer), 1);
      // The pool is Q and the word's four letters. Four choices out of these five without Q would
      // be exactly the word's letters, ready to spell it in some order, so Q has to be in each
      // draw.
      EXPECT_EQ(std::ranges::count(question.choices, "Q"), 1);
      answers.push_back(question.answer);
    }
    EXPECT_TRUE(std::ranges::is_permutation(answers, pool));
  }

  Session::gameplayLocale = "XX";  // A language with no letters.
  // A locale without letters gets 26 small ones to fall back on, not an empty pool.
  EXPECT_EQ(LetterPool(LetterCase::Small).size(), 26u);
}

TEST_F(FindTheLetter, AWinIsCountedAsItIsJudgedAndKeptWhenTheChildLeavesAtOnce) {
  OpenFromHome(FindTheLetterRoad(), kGame);
  ExpectCountedAsJudged(*this, {.win = [&] { Answer(); },
                                .untilNext = [&] { UntilTappable("btnFindNext"); },
                                .next = [&] { PressNext(), UntilNextRound(kGame); },
                                .leave = [&] { PressBackTwice(); }});
}

}  // namespace
}  // namespace tovin
