/*
 * Checks the rules behind letter spawning, hints, eye, head and tongue aim and the counting-off of
 * letters, by direct calls without opening the game. DecideLetter keeps its memory between calls
 * in the SpawnState passed to it, so a test can set up a situation by writing its fields first.
 * The draw is passed in as a function, which lets a fixed script stand in for chance. LetterLife
 * carries its own state, so there the order of the calls is what is tested.
 */
#include "games/catch_and_seek/recognise/recognise_rules.h"

#include <gtest/gtest.h>

#include <deque>

namespace tovin::recognise {
namespace {

// Draws the given letters in order, then the last one for ever.
std::function<std::string()> Draws(std::deque<std::string> letters) {
  // The closure owns its copy of the list and, being mutable, moves through it from call to call.
  // The last letter is not popped, so front() stays valid however often it is called; the list
  // must start with at least one letter.
  return [letters]() mutable {
    std::string next = letters.front();
    if (letters.size() > 1) letters.pop_front();
    return next;
  };
}

// The draw offers B, so getting K shows that the landing flag overrides it. K is also remembered
// as the last letter sent.
TEST(RecogniseRules, TheFirstDecisionAfterALandingIsTheQuestionLetter) {
  SpawnState state;
  EXPECT_EQ(DecideLetter(state, "K", true, Draws({"B"}), 2), "K");
  EXPECT_EQ(state.wrongLettersSpawnCount, 0);
  EXPECT_EQ(state.lastSpawnedLetter, "K");
}

TEST(RecogniseRules, TheQuestionLetterIsForcedOnceMoreWrongDecisionsPassThanTheThreshold) {
  for (const int threshold : {2, 3}) {
    SpawnState state;
    // Neighbours must differ: a letter equal to the last one sent would use up the re-draws and
    // bring K early, for a reason other than the threshold.
    std::deque<std::string> others = {"B", "C", "D", "E", "F", "G"};
    int decisions = 0;
    std::string letter;
    do {
      letter = DecideLetter(state, "K", false, Draws({others[decisions % others.size()]}), threshold);
      ++decisions;
    } while (letter != "K" && decisions < 10);
    EXPECT_EQ(letter, "K") << threshold;
    // With threshold 2, three wrong letters take the count to 3, the first value above 2, and the
    // fourth decision is forced: 2 + 2.
    EXPECT_EQ(decisions, threshold + 2) << threshold;
    EXPECT_TRUE(state.shouldSpawnCorrectLetter);
    EXPECT_EQ(state.wrongLettersSpawnCount, 0);
  }
}

// The count goes from 1 to 2 although K was sent, because only a forced K sets it back to 0.
TEST(RecogniseRules, AQuestionLetterDrawnByChanceDoesNotResetTheCount) {
  SpawnState state;
  state.wrongLettersSpawnCount = 1;
  EXPECT_EQ(DecideLetter(state, "K", false, Draws({"K"}), 3), "K");
  EXPECT_EQ(state.wrongLettersSpawnCount, 2);
  EXPECT_FALSE(state.shouldSpawnCorrectLetter);
}

TEST(RecogniseRules, TwoDecisionsInARowNeverSendTheSameLetterUnlessTenRedrawsHitIt) {
  SpawnState state;
  state.lastSpawnedLetter = "B";
  EXPECT_EQ(DecideLetter(state, "K", false, Draws({"B", "B", "C"}), 3), "C");
  // The ninth re-draw still may find another; the tenth is discarded for the question letter.
  SpawnState late;
  late.lastSpawnedLetter = "B";
  // The nine Bs are the first draw and eight re-draws, so C arrives on the ninth.
  std::deque<std::string> nine(9, "B");
  nine.push_back("C");
  EXPECT_EQ(DecideLetter(late, "K", false, Draws(nine), 3), "C");
  SpawnState stuck;
  stuck.lastSpawnedLetter = "B";
  EXPECT_EQ(DecideLetter(stuck, "K", false, Draws({"B"}), 3), "K");
}

TEST(RecogniseRules, AKeyIsTakenOnlyWhileFewerThanFiveFlyAndItHoldsFewerThanTwo) {
  const std::vector<int> order = {3, 0, 5};
  EXPECT_EQ(PickKey(order, {}, 0), 3);
  // Keys are tried in the given order: 3 already holds two, so 0, holding one, is taken.
  EXPECT_EQ(PickKey(order, {{3, 2}, {0, 1}}, 4), 0);
  EXPECT_EQ(PickKey(order, {{3, 2}, {0, 2}, {5, 2}}, 4), std::nullopt);
  EXPECT_EQ(PickKey(order, {}, 5), std::nullopt);
}

TEST(RecogniseRules, TheHintGoesOnlyOnAForcedQuestionLetterWhileHelpIsOn) {
  struct Case {
    bool staged, available, forced;
    int isShowHelp;
    bool stages;
  };
  // The first case stages the hint; each later one changes a single condition and so blocks it. An
  // isShowHelp of 0 means help is still on.
  for (const Case& c : {Case{false, true, true, 0, true}, Case{true, true, true, 0, false},
                        Case{false, false, true, 0, false}, Case{false, true, false, 0, false},
                        Case{false, true, true, 1, false}}) {
    EXPECT_EQ(ShouldStageHint(c.staged, c.available, c.forced, c.isShowHelp), c.stages);
  }
  EXPECT_EQ(HintWait(0), 0);
  EXPECT_EQ(HintWait(1), 15);
}

TEST(RecogniseRules, ThePupilsLeanTowardsTheTargetAndCrossTheMiddleAtFifty) {
  struct Case {
    Vec2 target;
    float angle, x;
  };
  // From an eye at the origin: atan2 less 50 degrees.
  for (const Case& c : {Case{{10, 0}, -50, 3.5f}, Case{{0, 10}, 40, 0.3889f}, Case{{-10, 0}, 130, -3.5f},
                        Case{Direction(100) * 10, 50, 0}, Case{Direction(135) * 10, 85, -1.75f}}) {
    const EyeAim aim = AimEye({0, 0}, c.target);
    EXPECT_NEAR(aim.angle, c.angle, 1e-3) << c.target.x << "," << c.target.y;
    EXPECT_NEAR(aim.offset.x, c.x, 1e-3) << c.target.x << "," << c.target.y;
    EXPECT_EQ(aim.offset.y, 5);
  }
}

TEST(RecogniseRules, TheHeadTakesAThirdAndTheTongueTheRestOfTheAngle) {
  struct Case {
    Vec2 target;
    float angle;
  };
  // Up is 0, left positive, right negative, straight below 180.
  for (const Case& c :
       {Case{{0, 100}, 0}, Case{{-100, 0}, 90}, Case{{100, 0}, -90}, Case{{0, -100}, 180}, Case{{0, 0}, 0}}) {
    EXPECT_NEAR(SignedAngleFromUp(c.target), c.angle, 1e-3);
    const HeadAim aim = AimHead({0, 0}, c.target, 180, 0.3f, 1);
    EXPECT_NEAR(aim.head, c.angle * 0.3f, 1e-3);
    EXPECT_NEAR(aim.tongue, c.angle * 0.7f, 1e-3);
  }
  // The turn of 90 is first limited to 60, and the head then takes 0.3 of that, 18.
  EXPECT_NEAR(AimHead({0, 0}, {-100, 0}, 60, 0.3f, 1).head, 18, 1e-3);
}

TEST(RecogniseRules, TheTongueMiddleStretchesBeyondItsFixedParts) {
  EXPECT_FLOAT_EQ(TongueMiddleHeight({0, 0}, {0, 400}), 252);
  // The distance is 50 (30 across, 40 up), so the height is -98: it is not held at zero for a near
  // target.
  EXPECT_FLOAT_EQ(TongueMiddleHeight({10, 10}, {40, 50}), 50 - 148);
}

// After a press, the end of the path and the rejection may come in either order; the first returns
// None and the second Destroyed. Eating silences both, so that no letter is subtracted twice.
TEST(RecogniseRules, ALetterIsCountedOffOnceWhateverEndsIt) {
  // Flown to its end untouched.
  LetterLife flown;
  EXPECT_EQ(flown.PathEnded(), LetterLife::Report::Destroyed);
  EXPECT_EQ(flown.PathEnded(), LetterLife::Report::None);
  EXPECT_FALSE(flown.Press());

  // Rejected, then flown on to its end.
  LetterLife rejected;
  ASSERT_TRUE(rejected.Press());
  EXPECT_FALSE(rejected.Press());
  EXPECT_EQ(rejected.Reject(), LetterLife::Report::None);
  EXPECT_EQ(rejected.PathEnded(), LetterLife::Report::Destroyed);

  // Its path ends while the frog holds it: the rejection's report counts it off.
  LetterLife late;
  ASSERT_TRUE(late.Press());
  EXPECT_EQ(late.PathEnded(), LetterLife::Report::None);
  EXPECT_TRUE(late.Held());
  EXPECT_EQ(late.Reject(), LetterLife::Report::Destroyed);
  EXPECT_FALSE(late.Press());

  // Eaten after its path ended: the eaten report alone counts it.
  LetterLife eaten;
  ASSERT_TRUE(eaten.Press());
  EXPECT_EQ(eaten.PathEnded(), LetterLife::Report::None);
  eaten.Eat();
  EXPECT_EQ(eaten.PathEnded(), LetterLife::Report::None);
  EXPECT_EQ(eaten.Reject(), LetterLife::Report::None);
  EXPECT_FALSE(eaten.Press());
}

}  // namespace
}  // namespace tovin::recognise
