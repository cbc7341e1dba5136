/*
 * Calls the rules that scale, order, throw, walk and animate the garden's two characters with
 * plain values and compares the answers, without building a scene. Rules that differ between the
 * characters take kLionTraits or kRabbitTraits, so the same call can be tried with both. Where a
 * rule has nothing to say it answers with an empty animation name or std::nullopt, and the tests
 * check that silence as well as the answers. The tests share no state and can run in any order.
 */
#include "garden/characters/character_rules.h"

#include <gtest/gtest.h>

namespace tovin::character_rules {
namespace {

// The scale falls evenly from 1 at y -320 to 0.85 at y 100 and is held outside that range.
// Halfway, at y -110, it is 1 - 0.15 / 2 = 0.925.
TEST(GardenCharacterRules, ScaleFollowsDepthWithinItsBounds) {
  const std::pair<float, float> cases[] = {{-320, 1}, {-500, 1}, {-110, 0.925f}, {100, 0.85f}, {300, 0.85f}};
  for (auto [y, scale] : cases) EXPECT_NEAR(DepthScale(y), scale, 1e-5f) << "at y " << y;
}

// A name the rule does not know, the empty one included, gets 6, the same order as Layer4 and
// Layer3.
TEST(GardenCharacterRules, OrderAndScaleOfEachFloor) {
  EXPECT_EQ(LayerOrder("Drag"), 25);
  EXPECT_EQ(LayerOrder("BGLayer"), 25);
  EXPECT_EQ(LayerOrder("Intro"), 22);
  EXPECT_EQ(LayerOrder("Layer1"), 18);
  EXPECT_EQ(LayerOrder("Layer2"), 16);
  EXPECT_EQ(LayerOrder("Layer4"), 6);
  EXPECT_EQ(LayerOrder("Layer3"), 6);
  EXPECT_EQ(LayerOrder(""), 6);
  EXPECT_EQ(LayerOrder("layer1"), 6) << "names are matched exactly";
  EXPECT_FLOAT_EQ(LayerScale("Layer4"), 0.85f);
  EXPECT_FLOAT_EQ(LayerScale("Layer2"), 0.92f);
  EXPECT_FLOAT_EQ(LayerScale("Layer1"), 0.96f);
  EXPECT_FLOAT_EQ(LayerScale("BGLayer"), 1);
}

// With the flag set, a speed of 6 drops to 3 while 4 passes unchanged, so the second step is no
// plain cap at 3. A throw of 12 first becomes 7, which is still fast enough to be cut to 3.
TEST(GardenCharacterRules, HardFlingsAreTamed) {
  EXPECT_FLOAT_EQ(ThrowSpeed(12, false), 7);
  EXPECT_FLOAT_EQ(ThrowSpeed(12, true), 3) << "tamed twice from the far floor";
  EXPECT_FLOAT_EQ(ThrowSpeed(6, true), 3);
  EXPECT_FLOAT_EQ(ThrowSpeed(4, true), 4);
  EXPECT_FLOAT_EQ(ThrowSpeed(6, false), 6);
}

// Each answer is fed back as the next question, the way an animation that ends asks what follows
// it. The counter has to travel along with the name, since three steps in a row answer "Idle" and
// only the counter tells them apart.
TEST(GardenCharacterRules, IdleChainRunsRoundWithItsGreeting) {
  for (const CharacterTraits* traits : {&kLionTraits, &kRabbitTraits}) {
    std::vector<std::string> played;
    std::string current = "Idle";
    int counter = 0;
    bool greeted = false;
    for (int step = 0; step < 9; ++step) {
      const IdleStep next = NextIdle(current, counter, *traits);
      // The flag latches over the nine steps, and it counts only when sayHello comes together with
      // the greeting animation.
      greeted |= next.sayHello && next.next == "Front_Hi";
      played.push_back(current = next.next);
      counter = next.counter;
    }
    // Seven steps make one round, and the last two entries show the next round starting over. The
    // brave animation is the one entry that depends on the traits.
    const std::vector<std::string> expected = {"Idle",     "Idle",     "Idle",
                                               "Idle_EB",  "Front_Hi", std::string(traits->braveAnimation),
                                               "Idle_New", "Idle",     "Idle"};
    EXPECT_EQ(played, expected);
    EXPECT_TRUE(greeted);
  }
}

TEST(GardenCharacterRules, WalkStopsAndLandingsGoBackToIdle) {
  // The counter goes in as 2 and must come back as 0, so the idle chain starts afresh after a
  // walk. The landing below shares the return to "Idle" but must not report a stopped walk.
  const IdleStep stop = NextIdle("Common/Happy_Walk/Px_Happy_Walk_Left_R", 2, kRabbitTraits);
  EXPECT_EQ(stop.next, "Idle");
  EXPECT_EQ(stop.counter, 0);
  EXPECT_TRUE(stop.walkStopped);
  const IdleStep landed = NextIdle("Toy_Garden/Tv_Hanging_R", 2, kLionTraits);
  EXPECT_EQ(landed.next, "Idle");
  EXPECT_FALSE(landed.walkStopped);
  EXPECT_TRUE(NextIdle("Common/Walk/Tv_Walk_Left_R", 0, kRabbitTraits).next.empty())
      << "the lion's names are not the rabbit's";
  // An empty answer means the chain has no follow-up for this animation, as for a toy's own ride.
  EXPECT_TRUE(NextIdle("Toy_Garden/Car_Ride", 0, kLionTraits).next.empty());
}

// The sides are mirrored: a walk toward smaller x carries the Right status and animation, one
// toward larger x the Left ones. The lion's speed also depends on the side, 2.2 against 2 when
// happy.
TEST(GardenCharacterRules, WalksDifferInSpeedAndName) {
  struct Case {
    const CharacterTraits& traits;
    bool towardSmallerX, happy;
    Status status;
    std::string_view animation;
    float speed;
  };
  const Case cases[] = {
      {kLionTraits, true, false, Status::IdleWalkingRight, "Common/Walk/Tv_Idle_To_Walk_Right", 1.2f},
      {kLionTraits, true, true, Status::HappyIdleWalkingRight,
       "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Right", 2.2f},
      {kLionTraits, false, true, Status::HappyIdleWalkingLeft, "Common/Happy_Walk/Tv_Idle_To_Happy_Walk_Left",
       2},
      {kRabbitTraits, true, true, Status::HappyIdleWalkingRight,
       "Common/Happy_Walk/Px_Idle_To_Happy_Walk_Right", 2},
      {kRabbitTraits, false, false, Status::IdleWalkingLeft, "Common/Walk/Px_Idle_To_Walk_Left", 1},
  };
  for (const Case& walk : cases) {
    const WalkStart start = ChooseWalk(walk.towardSmallerX, walk.happy, walk.traits);
    EXPECT_EQ(start.status, walk.status) << walk.animation;
    EXPECT_EQ(start.animation, walk.animation);
    EXPECT_FLOAT_EQ(start.speed, walk.speed) << walk.animation;
  }
}

// std::nullopt means the present order stays. The order passed in matters as much as the toy: the
// tube lifts the lion from 15 to 16 but the rabbit from 16 to 17, and leaving it takes the lion
// back to 15.
TEST(GardenCharacterRules, OrderBesideToys) {
  EXPECT_EQ(OrderOverlapping("Piano", 17, true, kLionTraits), 19) << "the piano's rule holds on a toy too";
  EXPECT_EQ(OrderOverlapping("Slide", 16, true, kRabbitTraits), 12);
  EXPECT_EQ(OrderOverlapping("Bench", 6, true, kRabbitTraits), std::nullopt) << "skipped while on a toy";
  EXPECT_EQ(OrderOverlapping("Bench", 6, false, kRabbitTraits), 8);
  EXPECT_EQ(OrderOverlapping("Horse", 18, false, kLionTraits), std::nullopt) << "only from its own order";
  EXPECT_EQ(OrderOverlapping("Tube", 15, false, kLionTraits), 16);
  EXPECT_EQ(OrderOverlapping("Tube", 16, false, kRabbitTraits), 17);
  EXPECT_EQ(OrderLeaving("Tube", 16, kLionTraits), 15);
  EXPECT_EQ(OrderLeaving("Piano", 19, kLionTraits), std::nullopt) << "the piano keeps its order";
  EXPECT_EQ(OrderLeaving("Plane", 12, kRabbitTraits), 16);
  EXPECT_EQ(OrderLeaving("Car", 12, kRabbitTraits), std::nullopt);
}

TEST(GardenCharacterRules, ToysPulseAndRest) {
  EXPECT_FLOAT_EQ(PulseAmount("Plane"), 0.015f);
  EXPECT_FLOAT_EQ(PulseAmount("Swing"), 0.015f);
  EXPECT_FLOAT_EQ(PulseAmount("Car"), 0.05f);
  EXPECT_FLOAT_EQ(RestScale("Trampoline"), 0.9f);
  EXPECT_FLOAT_EQ(RestScale("WoobleToy"), 0.9f);
  EXPECT_FLOAT_EQ(RestScale("Plane"), 0.2f);
  EXPECT_FLOAT_EQ(RestScale("Piano"), 1);
}

TEST(GardenCharacterRules, ArrowsPointBeyondTheView) {
  // The view shows content x 1000 to 2136.
  EXPECT_EQ(ArrowFor(2237, 1000, 1136), ArrowSide::Left);
  // The margin is 100 units on both sides and its edge still counts as in view: 2136 + 100 = 2236
  // gives no arrow, 2237 does.
  EXPECT_EQ(ArrowFor(2236, 1000, 1136), ArrowSide::None);
  EXPECT_EQ(ArrowFor(899, 1000, 1136), ArrowSide::Right);
  EXPECT_EQ(ArrowFor(900, 1000, 1136), ArrowSide::None);
}

// Arrows closer than 112 units are parted by exactly that much, measured from the other arrow:
// -225 + 112 = -113 going up, 140 - 112 = 28 going down. A gap of exactly 112 is already clear, as
// the last case shows.
TEST(GardenCharacterRules, TwoArrowsOnOneEdgeStandApartTowardTheMiddle) {
  constexpr struct {
    float wanted, other, placed;
  } kCases[] = {
      {-225, -225, -113},                  // both on the lawn: the second goes up
      {-200, -225, -113}, {150, 140, 28},  // both high up: the second goes down
      {-225, 0, -225},                     // already clear
      {112, 0, 112},
  };
  for (const auto& [wanted, other, placed] : kCases) {
    EXPECT_FLOAT_EQ(ArrowApart(wanted, other), placed) << wanted << " beside " << other;
  }
}

// The goal puts the character in the middle of the view: 1000 / 2 - 1600 = -1100. The time is the
// distance at 1500 units a second, so 100 units would take 0.07 s and are held at 0.5.
TEST(GardenCharacterRules, ArrowTapScrollsAtLeastHalfASecondAndNeverPastTheStart) {
  const ArrowScroll near = ScrollToCharacter(-1000, 1600, 1000);  // Goal -1100: 100 units away.
  EXPECT_FLOAT_EQ(near.goal, -1100);
  EXPECT_FLOAT_EQ(near.seconds, 0.5f);
  const ArrowScroll far = ScrollToCharacter(-500, 3500, 1000);  // Goal -3000: 2500 units away.
  EXPECT_FLOAT_EQ(far.seconds, 2500.f / 1500);
  EXPECT_FLOAT_EQ(ScrollToCharacter(-800, 200, 1000).goal, 0) << "a goal right of the start is held at 0";
}

// Each occurrence is replaced, not just the first, and names without the lion's prefix pass
// through unchanged.
TEST(GardenCharacterRules, RabbitSaysEveryLionNameWithHerPrefix) {
  EXPECT_EQ(Prefixed("Toy_Garden/Tv_Hanging_R", CharacterName::Pella), "Toy_Garden/Px_Hanging_R");
  EXPECT_EQ(Prefixed("Tv_A/Tv_B", CharacterName::Pella), "Px_A/Px_B");
  EXPECT_EQ(Prefixed("Toy_Garden/Tv_Hanging_R", CharacterName::Tovin), "Toy_Garden/Tv_Hanging_R");
  EXPECT_EQ(Prefixed("Idle", CharacterName::Pella), "Idle");
}

}  // namespace
}  // namespace tovin::character_rules
