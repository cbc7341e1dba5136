/*
 * Checks the rules behind the submarine game by calling them directly with fixed inputs, without
 * opening a screen. Stateless rules, such as heights, spacing, contact sides and the choice by
 * name, are compared with expected values, mostly in tables whose trace names the failing row.
 * Bubble deals, lion reactions and the lion's animations depend on earlier calls, so those tests
 * keep one object through a whole sequence and look at the order that comes out. The random
 * generator is seeded before the long runs, which keeps a failure repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "games/arcade/frame/lion_cycle.h"
#include "games/arcade/submarine/bubble_rules.h"
#include "games/arcade/submarine/collision_direction.h"
#include "games/arcade/submarine/reaction_bag.h"
#include "games/arcade/submarine/submarine_mode.h"
#include "games/arcade/submarine/submarine_selection.h"

namespace tovin {
namespace {

// Deals `bubbles` bubbles for the letter "B" from a pool of other letters and gives what each carries.
std::vector<std::string> Deal(int bubbles, const std::vector<std::string>& pictures) {
  // One deal serves the whole run because it carries the progress towards the next picture from
  // call to call; a fresh one per pair would never get as far as bubble 16.
  BubbleDeal deal;
  std::vector<std::string> pool{"X", "Y", "Z"};
  std::vector<std::string> dealt;
  // A call adds a pair, so an odd `bubbles` gives one entry more than asked.
  while (static_cast<int>(dealt.size()) < bubbles) {
    for (const std::string& entry : deal.GetNumbers(pool, "B", pictures)) dealt.push_back(entry);
  }
  return dealt;
}

std::vector<int> PicturePlaces(const std::vector<std::string>& dealt) {
  std::vector<int> places;
  for (size_t i = 0; i < dealt.size(); ++i) {
    // Places count from 1 to match the expected tables: index 15 is place 16.
    if (IsPictureEntry(dealt[i])) places.push_back(static_cast<int>(i) + 1);
  }
  return places;
}

TEST(SubmarineBubbles, PairsOfAnyLetterAndTheTargetWithAPictureNowAndThen) {
  Random::Seed(3);
  struct Case {
    std::vector<std::string> pictures;
    std::vector<int> places;  // Of the picture bubbles, from 1.
  };
  // Among 80 bubbles, two pictures appear at every 16th place up to 64, but not at 80; a single
  // picture comes only at 32 and 64.
  for (const Case& level :
       {Case{{"ball", "bat"}, {16, 32, 48, 64}}, Case{{"ball"}, {32, 64}}, Case{{}, {}}}) {
    SCOPED_TRACE(level.pictures.size());
    const std::vector<std::string> dealt = Deal(80, level.pictures);
    EXPECT_EQ(PicturePlaces(dealt), level.places);
    // Starting at 1 in steps of 2 visits the second bubble of each pair, which must be the target
    // unless a picture takes its place.
    for (size_t i = 1; i < dealt.size(); i += 2) {
      EXPECT_TRUE(IsPictureEntry(dealt[i]) || dealt[i] == "B") << "bubble " << i + 1;
    }
  }
  // Pictures come in the list's order, round again.
  const std::vector<std::string> dealt = Deal(64, {"ball", "bat"});
  EXPECT_EQ(PictureOf(dealt[15]), "ball");
  EXPECT_EQ(PictureOf(dealt[31]), "bat");
  EXPECT_EQ(PictureOf(dealt[47]), "ball");
}

TEST(SubmarineBubbles, TheOtherLetterOfAPairMayBeTheTarget) {
  BubbleDeal deal;
  std::vector<std::string> pool{"B"};
  // With "B" alone in the pool, the first bubble can only be the target too, so the pool is not
  // filtered against it.
  EXPECT_EQ(deal.GetNumbers(pool, "B", {}), (std::vector<std::string>{"B", "B"}));
}

TEST(SubmarineBubbles, NineHeightsThreeQuartersApart) {
  const std::vector<float> heights = BubbleHeights(-2.58f, 3.83f);
  ASSERT_EQ(heights.size(), 9u);
  EXPECT_FLOAT_EQ(heights.front(), -2.58f);
  // Eight steps of 0.75 from -2.58 end at 3.42; a ninth would give 4.17, above the limit of 3.83.
  EXPECT_NEAR(heights.back(), 3.42f, 1e-5);
}

TEST(SubmarineBubbles, KeepApartFromEachOtherThePolesAndOnceOneFloatsTheSubmarine) {
  const BubbleSpacing spacing{.fromSubmarine = 7};
  const Vec2 submarine{0, 0};
  const std::vector<Vec2> none;
  const std::vector<Vec2> one{{20, 0}};
  const std::vector<Vec2> pole{{-20, 0}};
  struct Case {
    Vec2 at;
    const std::vector<Vec2>& filled;
    const std::vector<Vec2>& poles;
    bool accepted;
  };
  for (const Case& bubble : {
           // Distances decide the rows: 13.6 lies 6.4 from the bubble at 20 and is refused, while
           // 13 lies exactly 7 away and is accepted. Against the pole at -20, 6.5 is too near and
           // 7.1 is enough.
           Case{{3, 0}, none, none, true},      // Nothing floats yet: the submarine is not asked.
           Case{{3, 0}, one, none, false},      // Too near the submarine.
           Case{{13.6f, 0}, one, none, false},  // Too near the other bubble.
           Case{{13, 0}, one, none, true},
           Case{{-13.5f, 0}, none, pole, false},
           Case{{-12.9f, 0}, none, pole, true},
       }) {
    SCOPED_TRACE(fmt::format("{},{}", bubble.at.x, bubble.at.y));
    EXPECT_EQ(spacing.Accepts(bubble.at, bubble.filled, submarine, bubble.poles), bubble.accepted);
  }
}

TEST(SubmarinePoles, TheSideOfAContactByItsHeading) {
  struct Case {
    Vec2 normal;
    CollisionDirection side;
  };
  // The rows pin the diagonals: 45 degrees still belongs to Right, 135 to Top and 225 to Left. A
  // zero normal counts as Right, and one that is not a number gives None.
  for (const Case& contact :
       {Case{{1, 0}, CollisionDirection::Right}, Case{{1, 1}, CollisionDirection::Right},
        Case{{0.7f, 1}, CollisionDirection::Top}, Case{{-1, 1}, CollisionDirection::Top},
        Case{{-1, 0}, CollisionDirection::Left}, Case{{-1, -1}, CollisionDirection::Left},
        Case{{0, -1}, CollisionDirection::Bottom}, Case{{1, -0.9f}, CollisionDirection::Right},
        Case{{0, 0}, CollisionDirection::Right}, Case{{std::nanf(""), 0}, CollisionDirection::None}}) {
    SCOPED_TRACE(fmt::format("{},{}", contact.normal.x, contact.normal.y));
    EXPECT_EQ(NormalToDirection(contact.normal), contact.side);
  }
}

TEST(SubmarineChoice, ByTheSubmarinesNameAndTheFirstForAnyOther) {
  struct Case {
    const char* name;
    size_t entry;
    float scale;
  };
  // Entries count from 0, and only the first has full scale.
  for (const Case& choice :
       {Case{"Submarine_1", 0, 1}, Case{"Submarine_2", 1, 0.5f}, Case{"Submarine_3", 2, 0.5f},
        Case{"Submarine_4", 3, 0.5f}, Case{"btnOk", 0, 1}, Case{"", 0, 1}}) {
    SCOPED_TRACE(choice.name);
    const SubmarineSelection::Choice chosen = SubmarineSelection::GetSelectedSubmarine(choice.name);
    EXPECT_EQ(chosen.entry, choice.entry);
    EXPECT_FLOAT_EQ(chosen.scale, choice.scale);
  }
}

TEST(SubmarineLion, EachReactionOnceBeforeAnyComesAgain) {
  Random::Seed(11);
  ReactionBag bag{{"a", "b", "c", "d", "e"}};
  for (int round = 0; round < 3; ++round) {
    std::set<std::string> seen;
    // The set drops repeats, so five draws reach size 5 only if all differ. Keeping the same bag
    // over three rounds also checks that it refills exactly after the fifth draw.
    for (int i = 0; i < 5; ++i) seen.insert(bag.Next());
    EXPECT_EQ(seen.size(), 5u) << "round " << round;
  }
}

TEST(SubmarineLion, AfterAReactionFiveSmilesABlinkAndTheNextSpecial) {
  // This is the game's own cycle, so a change to its settings changes the sequence expected below.
  const LionCycle& cycle = kSubmarineFrame.lion;
  LionCycleCounters counters{.IdleCount_Tv = cycle.firstCount};
  std::vector<std::string> played{NextLionAnimation(cycle, counters, "Tv_Happy_HI")};
  // Each turn is chosen from the animation just played, so the results are fed back in. The first
  // run has seven smiles, the greeting's, one for the start below 0 and the usual five; the second
  // has just five before its blink.
  for (int turn = 0; turn < 15; ++turn) played.push_back(NextLionAnimation(cycle, counters, played.back()));
  // The greeting's smile does not count, and the count starts below 0.
  const std::vector<std::string> expected{
      "Idle_Smiling", "Idle_Smiling",    "Idle_Smiling",
      "Idle_Smiling", "Idle_Smiling",    "Idle_Smiling",
      "Idle_Smiling", "Idle_EB_Smiling", "Cannon/Looking_UP_Side_2_Second",
      "Idle_Smiling", "Idle_Smiling",    "Idle_Smiling",
      "Idle_Smiling", "Idle_Smiling",    "Idle_EB_Smiling",
      "Idle_New"};
  EXPECT_EQ(played, expected);
  // The third special is the greeting's animation; as a special it counts like any other idle turn.
  counters.IdleCount_Tv = 0;
  // The same name left the count alone as a greeting, so the name by itself does not decide
  // whether a turn counts.
  EXPECT_EQ(NextLionAnimation(cycle, counters, "Tv_Happy_HI"), "Idle_Smiling");
  EXPECT_EQ(counters.IdleCount_Tv, 1);
}

}  // namespace
}  // namespace tovin
