/*
 * Plays the match-the-letter game, in which lines are dragged between three capitals and their
 * small letters, and checks the judging, help, timing, keyboard play and ways out. The fixture
 * finds a partner by lower-casing the capital with CaseConversion::CustomLower and drags between
 * the centres of the two holders. Results are read back from the scene: cloned lines are counted,
 * and a holder's first child tells whether it is matched. Tests of passing movement watch each
 * frame and clear their callback before the variables it refers to are gone.
 */
#include <algorithm>
#include <map>
#include <set>

#include "app/common/letter_case.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/effects/ribbon.h"
#include "engine/ui/button.h"
#include "games/common/voices.h"
#include "games/matching/match_letter/match_lines.h"
#include "games/matching/match_letter/pair_bag.h"
#include "profiles/store/word_filter.h"
#include "rewards/certificates/certificates_manager.h"
#include "support/earned.h"
#include "support/language_test.h"
#include "support/round_game_test.h"

namespace tovin {
namespace {

constexpr const char* kGame = "MatchLetter";
constexpr const char* kHand = "hand_click_Parent_MatchLetter(Clone)";

class MatchTheLetter : public RoundGameTest {
 protected:
  void Begin() {
    OpenGame(kGame);
    UntilPlayable();
    Wait(1);
  }
  // Hides the Top() without arguments that tests of other games use for the screen on top; in this
  // class the name means the holder of a capital, with columns counted from 1.
  static std::string Top(int column) { return "LetterU_" + std::to_string(column); }
  // The first letter below that is, or is not, that column's capital.
  std::string Below(int column, bool partner = true) {
    for (const char* name : {"LetterL_1", "LetterL_2", "LetterL_3"}) {
      if ((TextOf(name) == CaseConversion::CustomLower(TextOf(Top(column)))) == partner) return name;
    }
    throw DriverError("no such letter");
  }
  void Join(const std::string& from, const std::string& to) { Drag(CentreOf(from), CentreOf(to)); }
  void Match(int column) { Join(Top(column), Below(column)); }
  void Miss(int column) { Join(Top(column), Below(column, false)); }
  // The first child of a holder is switched off once its pair is made.
  bool IsMatched(const std::string& holder) { return !Get(holder).Child(0).IsActive(); }
  int Lines() { return Count("Line(Clone)"); }
  bool Helps() { return Count("LineNew(Clone)") == 1; }
  // One frame below 0.92 is enough, so a wiggle that has ended before the time is up is still
  // reported.
  bool Wiggles(const std::string& holder, float seconds) {
    bool shrank = false;
    OnEachFrame([&] { shrank |= Get(holder).scale.x < 0.92f; });
    Wait(seconds);
    OnEachFrame({});
    return shrank;
  }
};

TEST_F(MatchTheLetter, IsPlayedThroughARewardAndLeftInEveryLanguage) {
  for (const std::string& language : OfferedLanguages()) {
    SCOPED_TRACE(language);
    Stop();
    OpenFromHome({"MatchLetterButton"}, kGame, language);
    // Languages that borrow the English letters share its certificates, whose counts stop at their goal.
    std::map<int, int> expected;
    for (const int id : {5, 6}) {
      const int before = ParseInt(CertificatesManager::getCertificateCompleteCount(id)).value_or(0);
      const int goal = ParseInt(CertificatesManager::getDefaultCertificateMaxCount(id)).value_or(0);
      // Four rounds of three pairs add 12, up to the goal. If the count stood at 12 and the goal
      // were 20, 20 would be expected and not 24.
      expected[id] = std::min(before + 12, goal);
    }
    std::set<std::string> dealt;
    for (int round = 1; round <= 4; ++round) {
      UntilPlayable();
      Wait(1);
      EXPECT_TRUE(Heard(Phrase("match_the_same_letter").Name()));
      EXPECT_EQ(Count("GameplayClose"), 1);
      EXPECT_TRUE(IsVisible("LionModel") && !IsVisible("GamePlayBG/Lion"));
      EXPECT_EQ(Lines(), 0);
      // Twelve inserts over the four rounds: a capital dealt a second time makes one of them fail.
      for (int column = 1; column <= 3; ++column) EXPECT_TRUE(dealt.insert(TextOf(Top(column))).second);

      TakeHeard();
      Miss(1);
      EXPECT_TRUE(Heard(LetterVoice(TextOf(Top(1))).Name()));
      EXPECT_EQ(Lines(), 0);
      Match(1);
      // Drawn from the small letter up to its capital, so that both directions are tried in each
      // round.
      Join(Below(2), Top(2));
      Match(3);
      EXPECT_EQ(Lines(), 3);
      Wait(2);
      const bool rabbitPraised = Heard(Phrase("good_job").Name()) || Heard(Phrase("well_done").Name());
      EXPECT_EQ(rabbitPraised, round % 2 == 1);      // In the other rounds she flies past.
      Get("btnFindNext").Get<Button>()->OnSubmit();  // Too early.
      TakeHeard();
      PressNext();
      UntilNextRound(kGame);
    }
    for (const auto& [id, count] : expected)
      EXPECT_EQ(CertificatesManager::getCertificateCompleteCount(id), std::to_string(count));
    DragHandle();
    ExpectHome(kGame);
  }
}

TEST_F(MatchTheLetter, JudgesOnReachingThePartnerAndOnlyOnce) {
  Begin();
  const Vec2 start = CentreOf(Top(1));
  Down(start);
  Down(CentreOf(Top(2)), 1);  // A second finger draws nothing.
  Move(start - Vec2(150, -120));
  Move(CentreOf(Below(2)), 1);
  Up(1);
  Wait(1);
  // The second finger has moved to a partner and lifted, yet the held letter stays enlarged and
  // its line still ends within two pixels of the first finger.
  EXPECT_NEAR(Get(Top(1)).scale.x, 1.2f, 0.01f);
  EXPECT_LT(Distance(PixelOf(Get("Line").Get<Line>()->points[1]), start - Vec2(150, -120)), 2);
  Move(CentreOf(Below(1)));
  // There is no Up() before the check: reaching the partner is enough, and one more frame lets the
  // deferred verdict fall.
  Step();
  EXPECT_TRUE(IsMatched(Top(1)) && IsMatched(Below(1)));
  Up();

  Down(CentreOf(Top(2)));  // A flick: the release comes before the deferred verdict.
  Move(CentreOf(Below(2)));
  Up();
  Tap(Top(3));
  Tap(Top(3));
  Join(Top(1), Below(1));
  // The two lines belong to pairs 1 and 2. Drawing the finished pair 1 again adds none, and
  // neither do the two taps on column 3.
  EXPECT_EQ(Lines(), 2);
  EXPECT_FALSE(IsMatched(Top(3)));

  for (const Vec2 size : {Vec2(1024, 768), Vec2(2340, 1080), Vec2(1280, 800), Vec2(900, 800)}) {
    Resize(size.x, size.y);
    Wait(1.5f);
    const std::vector<Vec2>& ends = Get(Top(1) + "/Line").Get<Line>()->points;
    // Half the width of DoneImg serves as the letter's radius at this screen size. If the image is
    // 100 pixels wide, the radius is 50 and a line must end less than 35 from the letter's centre.
    const float radius = RectOf(Get(Top(1) + "/DoneImg")).size.x / 2;
    EXPECT_LT(Distance(PixelOf(ends[0]), CentreOf(Top(1))), radius * 0.7f) << size.x;
    EXPECT_LT(Distance(PixelOf(ends[1]), CentreOf(Below(1))), radius * 0.7f) << size.x;
  }
}

TEST_F(MatchTheLetter, AnInterruptedPressSnapsBackAndFreesTheOtherLetters) {
  Begin();
  Down(CentreOf(Top(1)));
  Move(CentreOf(Below(1, false)));
  Pause();
  Resume();
  EXPECT_EQ(Lines(), 0);

  Down(CentreOf(Top(1)));
  Session::isTouchAvailable = false;
  InputLock::DisableInputForDelay(2);
  Move(CentreOf(Below(1)));
  Up();
  // The lock set during the press must still hold here: giving up the press may not lift it.
  EXPECT_FALSE(IsMatched(Top(1)) || InputAllowed());
  Session::isTouchAvailable = true;
  // A new drag works at once, which shows that the abandoned press does not keep the other letters
  // waiting.
  Match(2);
  EXPECT_EQ(Lines(), 1);

  Down(CentreOf(Top(1)));
  PressBackTwice();
  Move(CentreOf(Below(1)));
  Up();
  ExpectHome(kGame);
  // -1 stands for no finger. The value is static and outlives the game's screen, so leaving in
  // mid-press must reset it too.
  EXPECT_EQ(Session::MatchletterTouchID, -1);
}

TEST_F(MatchTheLetter, DemonstratesOnceThenHelpsOncePerPairAndWigglesWhenIdle) {
  Begin();
  EXPECT_TRUE(Helps() && IsVisible(kHand));
  Match(2);
  EXPECT_FALSE(Helps() || IsVisible(kHand));
  PressBackTwice();
  ExpectHome(kGame);

  Begin();
  // No demonstration plays in this second game. The idle wiggle comes after 8 and before 11
  // seconds of watching, on top of the second that Begin() waits.
  EXPECT_FALSE(Wiggles(Top(1), 8));
  EXPECT_TRUE(Wiggles(Top(1), 3));
  Miss(1);
  EXPECT_FALSE(Helps());
  Miss(1);
  Miss(2);
  Miss(2);  // The help for the first letter stays.
  EXPECT_LT(Distance(PixelOf(Get("LineNew").Get<Line>()->points[1]), CentreOf(Below(1))), 2);
  Match(3);
  ChildSettings::showHelp = 1;
  Miss(2);
  Miss(2);
  // With || the wiggle is watched once Helps() has proved false, so a pass covers both. The 12
  // seconds are longer than the 11 within which the wiggle came above.
  EXPECT_FALSE(Helps() || Wiggles(Top(1), 12));
  ChildSettings::showHelp = 0;
  Miss(2);
  Miss(2);
  EXPECT_TRUE(Helps());
}

// The hand shows the way three times, five seconds apart, and then waits longer between showings.
TEST_F(MatchTheLetter, TheDemonstrationRestsLongerOnceShownThreeTimes) {
  Begin();
  std::vector<double> shown;
  // Starting from true leaves out the showing that is already on screen, so the list holds the
  // second to the fifth. Counted from the round's start they come at about 5, 10, 19.2 and 28.4
  // seconds; a sixth would come at 37.6, after the watch has ended.
  bool wasVisible = true;
  OnEachFrame([&] {
    const bool visible = IsVisible(kHand);
    if (visible && !wasVisible) shown.push_back(Clock::Now());
    wasVisible = visible;
  });
  Wait(30);
  OnEachFrame({});
  // The first showing began as the round did.
  ASSERT_EQ(shown.size(), 4u);
  EXPECT_NEAR(shown[1] - shown[0], 5, 0.1);
  EXPECT_NEAR(shown[2] - shown[1], 9.2, 0.1);
  EXPECT_NEAR(shown[3] - shown[2], 9.2, 0.1);
  EXPECT_TRUE(Helps());
}

TEST_F(MatchTheLetter, TheLionReactsInThreeWaysAndBackLeavesAtAnyMomentAfterwards) {
  // -1 leaves straight after the last pair without pressing Next; the other values are the seconds
  // between Next and the back key.
  for (const float seconds : {-1.f, 0.1f, 1.2f, 3.f, 4.2f}) {
    SCOPED_TRACE(seconds);
    Begin();
    std::set<std::string> reactions;
    for (int column = 1; column <= 3; ++column) {
      // Gives the last reaction time to end, so that the animation read half a second after the
      // next match belongs to that match.
      if (column > 1) Wait(3);
      Match(column);
      Wait(0.5f);
      reactions.insert(Tree("LionModel").front().animation);
    }
    // Three names from three matches mean that no reaction came twice; their order is left open.
    EXPECT_EQ(reactions, (std::set<std::string>{"Blowing_Whistle", "Clapping", "Happy_Jumping"}));
    if (seconds > 0) {
      PressNext();
      Wait(seconds);
    }
    PressBackTwice();
    ExpectHome(kGame);
  }
}

TEST_F(MatchTheLetter, TheFinishingSoundRepeatsUntilNext) {
  Begin();
  for (int column = 1; column <= 3; ++column) Match(column);
  // The last argument adds up to 6.8 + 1 + 4 = 11.8 seconds.
  ExpectRepeatsUntilNext(kGame, "tada", 4 * 1.7f + 1 + 4);  // After four waves and a rest.
}

TEST_F(MatchTheLetter, IsPlayedByKeyboard) {
  options.keyboard = true;
  options.beforeStart = [] { KeyboardMode::isKeyBoardHelpShowingOnLaunch = false; };
  Begin();
  for (int column = 1; column <= 3; ++column) {
    SteerTo(Top(column));
    PressKey("Return");
    // Steering onto the partner makes the match without a second Return, as a finger does on
    // reaching it.
    SteerTo(Below(column));
    EXPECT_TRUE(IsMatched(Top(column)));
  }
  Wait(2.5f);
  // Asserts, because the early press below tests nothing unless Next is framed while input is
  // still locked.
  ASSERT_EQ(Framed(), "btnFindNext");
  ASSERT_FALSE(InputLock::canInput());
  PressKey("Return");  // Too soon: refused, and the frame stays to show where to press.
  Step();
  EXPECT_EQ(Framed(), "btnFindNext");
  Wait(3);
  PressKey("Return");
  UntilNextRound(kGame);
}

TEST_F(MatchTheLetter, BoxLinesSurviveAPressAndAPair) {
  Begin();
  // Switches to box lines, which appear in the scene as LineCube.
  Get(kGame).Get<MatchLines>()->lineRendererUsed = false;
  Down(CentreOf(Top(1)));
  // The press has not been dragged yet, so the box has no direction to turn to and lies at 0.
  EXPECT_EQ(Get("LineCube").rotation, 0);
  Up();
  Match(1);
  EXPECT_TRUE(IsMatched(Top(1)));
  EXPECT_EQ(Count("LineCube(Clone)"), 1);
}

TEST_F(MatchTheLetter, TheBagRepeatsNothingForEightRoundsAndSpellsNoFilteredWord) {
  Begin();
  Wait(3);
  PairBag bag(LetterPool());
  std::set<std::string> dealt;
  for (int round = 0; round < 8; ++round) std::ranges::copy(bag.Draw(), std::inserter(dealt, dealt.end()));
  // Eight rounds of three letters give 24, so a smaller set would mean that a letter came back.
  EXPECT_EQ(dealt.size(), 24u);

  Letters pool = {"Q", "Z"};
  for (const std::string& word : WordFilter::lstRemovableWords) {
    // Takes the first word of three different letters. Once its letters are in, the pool has more
    // than its two starting ones and the other words are passed over.
    if (pool.size() > 2 || word.size() != 3 || std::set(word.begin(), word.end()).size() != 3) continue;
    for (const char letter : word) pool.push_back(ToUpper(std::string(1, letter)));
  }
  PairBag risky(pool);
  // Three letters can be picked from these five in ten ways, one of which is the word's own three,
  // so the bag has to steer round that pick over many rounds.
  for (int round = 0; round < 60; ++round) EXPECT_FALSE(SpellsFilteredWord(risky.Draw()));
}

TEST_F(MatchTheLetter, AWinIsCountedAsItIsJudgedAndKeptWhenTheChildLeavesAtOnce) {
  OpenFromHome({"MatchLetterButton"}, kGame);
  ExpectCountedAsJudged(*this, {.win =
                                    [&] {
                                      // The shared check runs a win as one step on a game opened
                                      // from home, so the waits that Begin() does for other tests
                                      // are repeated here.
                                      UntilPlayable();
                                      Wait(1);
                                      // The round is won with its last pair, so each column has to
                                      // be matched.
                                      for (size_t column = 1; column <= PairBag::kPairs; ++column)
                                        Match(static_cast<int>(column));
                                    },
                                .untilNext = [&] { UntilTappable("btnFindNext"); },
                                .next = [&] { PressNext(), UntilNextRound(kGame); },
                                .leave = [&] { PressBackTwice(); }});
}

}  // namespace
}  // namespace tovin
