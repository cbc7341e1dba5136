/*
 * Checks the family room's plain rules for what plays next by calling them directly, with no scene
 * or screen. The rules keep no state of their own: the caller owns the counters and passes them in
 * again at each call, so a sequence exists only while the same counter is reused. Chain plays the
 * room's part for the looping routines, feeding each answer back as the animation that just ended.
 * The table test does the opposite and gives every row fresh counters, so that no row depends on
 * another.
 */
#include "playroom/family/family_rules.h"

#include <gtest/gtest.h>

namespace tovin::family {
namespace {

// Feeds each animation back in as the one that ended, and lists what followed.
template <class Next>
std::vector<std::string> Chain(std::string first, int steps, Next next) {
  // The first animation is only fed in, not listed, so a count of plays read from the result is
  // one short. An empty answer means that the routine is over and ends the chain early; steps
  // bounds the routines that go round for good.
  std::vector<std::string> played;
  std::string ended = std::move(first);
  for (int i = 0; i < steps; ++i) {
    ended = next(ended);
    if (ended.empty()) break;
    played.push_back(ended);
  }
  return played;
}

// Kept outside the lambda, the counter lives through all six calls. The idle fed in is the first
// breath and the two listed are the second and third, so the blink comes third in the list and
// again sixth.
TEST(FamilyRules, AnIdleMemberBreathesThreeTimesThenBlinksAndThenEveryThirdTime) {
  int counter = 0;
  GreetingCounters greeting;
  const auto played = Chain(kIdle, 6, [&](const std::string& ended) {
    return AfterMemberAnimation(Member::Mother, CharacterState::Idle, counter, greeting, ended).play;
  });
  EXPECT_EQ(played, (std::vector<std::string>{kIdle, kIdle, kIdleBlink, kIdle, kIdle, kIdleBlink}));
}

TEST(FamilyRules, EachStateAnswersOnlyItsOwnLines) {
  struct Case {
    Member member;
    CharacterState state;
    std::string ended;
    std::string play;
    // Empty when the turn names no new state.
    std::optional<CharacterState> state_after;
    bool schedules_idle;
  };
  const std::vector<Case> cases{
      {Member::Father, CharacterState::SelfIntro, "Room_Game/N/Dad_N1_Im the dad and I love playing", kIdle,
       CharacterState::Idle, true},
      {Member::Mother, CharacterState::SelfIntro, "Room_Game/Mom_N_I am the mom and I love", kIdle,
       CharacterState::Idle, true},
      {Member::Baby, CharacterState::SelfIntro, "Room_Game/BG_N1_Giggle", kIdle, CharacterState::Idle, true},
      // Another member's line does not end this one's self-introduction.
      {Member::Baby, CharacterState::SelfIntro, "Room_Game/Mom_N_I am the mom and I love", "", std::nullopt,
       false},
      {Member::Father, CharacterState::Intro, "Room_Game/Dad_N1_This is my dad He is", kIdle,
       CharacterState::Idle, false},
      {Member::Mother, CharacterState::Intro, kHiLoopEnd, kIdle, CharacterState::Idle, false},
      {Member::Baby, CharacterState::Intro, kHiLoopStart, kHiLoop, std::nullopt, false},
      // A line that the idle routine played hands the member back to the idle.
      {Member::Father, CharacterState::Idle, "Room_Game/Dad_N1_I am the dad I love exploring", kIdle,
       std::nullopt, false},
      {Member::Father, CharacterState::None, kIdle, "", std::nullopt, false},
  };
  // Each failure prints the animation that ended, which tells the rows apart.
  for (const Case& c : cases) {
    int counter = 0;
    GreetingCounters greeting;
    const MemberTurn turn = AfterMemberAnimation(c.member, c.state, counter, greeting, c.ended);
    EXPECT_EQ(turn.play, c.play) << c.ended;
    EXPECT_EQ(turn.state, c.state_after) << c.ended;
    EXPECT_EQ(turn.scheduleIdle, c.schedules_idle) << c.ended;
  }
}

// The 20 steps are more than the 12 expected, so the chain has to stop by itself: nothing may
// follow kHiLoopEnd. Both counters must be back at 0, or the next greeting with them would start
// part way through.
TEST(FamilyRules, TheGreetingWavesThreeTimesBetweenTwoBlinksAndEnds) {
  GreetingCounters greeting;
  const auto played =
      Chain(kHiLoopStart, 20, [&](const std::string& ended) { return NextGreeting(greeting, ended); });
  const std::vector<std::string> expected{kHiLoop, kHiLoop,      kHiLoop, kHiLoopBlink, kHiLoop, kHiLoop,
                                          kHiLoop, kHiLoopBlink, kHiLoop, kHiLoop,      kHiLoop, kHiLoopEnd};
  EXPECT_EQ(played, expected);
  EXPECT_EQ(greeting.HiLoopCounter, 0);
  EXPECT_EQ(greeting.HiBlinkCounter, 0);
}

TEST(FamilyRules, TheCatIdlesThriceThenBlinksAndTwitchesAnEarThenTwiceEachRound) {
  int counter = 0;
  const auto played =
      Chain(kCatIdle, 8, [&](const std::string& ended) { return NextCatIdle(counter, ended); });
  EXPECT_EQ(played, (std::vector<std::string>{kCatIdle, kCatIdle, kCatIdleBlink, kCatIdleEar, kCatIdle,
                                              kCatIdle, kCatIdleBlink, kCatIdleEar}));
  // A name from outside the idle routine gets no answer, whatever the counter holds.
  EXPECT_TRUE(NextCatIdle(counter, "Room_Game/Cat_N_Laugh").empty());
}

TEST(FamilyRules, EveryTapReactionOfTheCatEndsInHerIdle) {
  for (int draw = 0; draw < kCatReactions; ++draw) {
    const std::vector<std::string> queue = CatTapReaction(draw);
    // Fatal, because back() on an empty queue is undefined; two entries also mean that something
    // plays before the idle.
    ASSERT_GE(queue.size(), 2u);
    EXPECT_EQ(queue.back(), kCatIdle);
  }
  EXPECT_EQ(CatTapReaction(4),
            (std::vector<std::string>{"Room_Game/Cat_Meaw_Laugh_P", "Room_Game/Cat_Meaw_Laugh_R", kCatIdle}));
}

}  // namespace
}  // namespace tovin::family
