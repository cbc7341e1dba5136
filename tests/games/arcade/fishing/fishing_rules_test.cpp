/*
 * Calls the fishing rules directly with fixed inputs, without opening the game. The tests that
 * draw from bags seed Random first and then check what must hold for any order of drawing, not one
 * particular sequence. The others pin exact results, mostly on both sides of a limit.
 */
#include "games/arcade/fishing/fishing_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace tovin::fishing {
namespace {

TEST(FishingRules, ACycleChangesTheLetterAtFiveAndStartsAFunLevelAtTen) {
  struct Case {
    int catches;
    bool funLevel;
    AfterCatch after;
  };
  // The count alone does not decide: 4 is an ordinary next question, but within a fun level the
  // same 4 is a fun level catch.
  const Case cases[] = {{1, false, AfterCatch::NextQuestion},   {4, false, AfterCatch::NextQuestion},
                        {5, false, AfterCatch::NewLetter},      {6, false, AfterCatch::NextQuestion},
                        {10, false, AfterCatch::FunLevelStart}, {4, true, AfterCatch::FunLevelCatch},
                        {15, false, AfterCatch::NewLetter}};
  for (const Case& c : cases) EXPECT_EQ(Decide(c.catches, c.funLevel), c.after) << c.catches;

  std::vector<int> praised;
  for (int catches = 1; catches <= 10; ++catches) {
    if (BringsPraise(catches)) praised.push_back(catches);
  }
  EXPECT_EQ(praised, (std::vector<int>{3, 6, 9}));
  EXPECT_TRUE(AsksNewLetter(0));
  EXPECT_FALSE(AsksNewLetter(3));
}

TEST(FishingRules, ABagGivesEveryValueOnceBeforeAnyComesAgain) {
  Random::Seed(7);
  // The six values differ, so a round without repeats fills the set to 6, and a single repeat
  // would leave 5. Later rounds draw from the same bag, which tests its refilling.
  DrawBag<float> lines({60, 0, -60, -110, -160, -215});
  for (int round = 0; round < 3; ++round) {
    std::set<float> seen;
    for (int draw = 0; draw < 6; ++draw) seen.insert(lines.Draw());
    EXPECT_EQ(seen.size(), 6u);
  }
}

TEST(FishingRules, OfEveryTwoFishOneIsRight) {
  Random::Seed(3);
  SideBag sides;
  // Pairs are counted from the first draw. One extra Next() before the loop would shift them, and
  // the second of one pair may equal the first of the following one.
  for (int pair = 0; pair < 20; ++pair) EXPECT_NE(sides.Next(), sides.Next());
}

TEST(FishingRules, FishOnOneLineTakeDifferentOrdersUntilAllAreUsed) {
  Random::Seed(11);
  // The even orders from 4 to 22 are ten, which is why ten fish can all differ and the eleventh
  // cannot.
  DrawingOrders orders = DrawingOrders::Even();
  std::vector<int> line;
  for (int fish = 0; fish < 10; ++fish) {
    const int order = orders.ForLine(line);
    EXPECT_EQ(std::ranges::count(line, order), 0) << fish;
    EXPECT_TRUE(order >= 4 && order <= 22 && order % 2 == 0);
    line.push_back(order);
  }
  // The eleventh must share an order, and still gets one.
  const int shared = orders.ForLine(line);
  EXPECT_EQ(std::ranges::count(line, shared), 1);
  // The order stays in the bag: a fish on another line may be given it too.
  EXPECT_EQ(orders.ForLine({}), orders.ForLine({}));
}

TEST(FishingRules, WrongLettersAreTheFirstTenOfThePoolWithoutTheTarget) {
  const std::vector<std::string> pool = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
  std::vector<std::string> wrong = WrongLetters(pool, "C");
  std::ranges::sort(wrong);
  // The first ten are A to J; without C nine remain. L lies beyond them, so asking for L takes
  // nothing away and leaves ten.
  EXPECT_EQ(wrong, (std::vector<std::string>{"A", "B", "D", "E", "F", "G", "H", "I", "J"}));
  EXPECT_EQ(WrongLetters(pool, "L").size(), 10u);
  EXPECT_TRUE(WrongLetters(std::vector<std::string>{"A"}, "A").empty());
}

TEST(FishingRules, PlacesThatDependOnAFishOrTheBar) {
  // The two heights, -136 and -135, lie on either side of the limit at which the hand changes its
  // turn and place.
  EXPECT_EQ(HandPlaceFor(-136).turn, 197);
  EXPECT_EQ(HandPlaceFor(-136).at, Vec2(-57, 64));
  EXPECT_EQ(HandPlaceFor(-135).turn, 0);
  EXPECT_EQ(HandPlaceFor(-135).at, Vec2(15, -56));

  EXPECT_EQ(ProgressIconX(0.5f), 164);
  EXPECT_EQ(ProgressIconX(1), 272);

  EXPECT_EQ(LetterPath("Fish_4"), "Fish_Image/bone_1/bone_2/AnsVal");
  EXPECT_EQ(LetterPath("Fish_2"), "Fish_Image/bone_1/bone_2/bone_3/AnsVal");

  // From the right it swims left as drawn; from the middle or the left it turns to face right.
  EXPECT_EQ(SwimFrom(700, 1136).endX, -718);
  EXPECT_FALSE(SwimFrom(700, 1136).mirrored);
  EXPECT_TRUE(SwimFrom(0, 1136).mirrored);
  // 718 is half of the width 1136 plus 150, so a fish swims past the edge before it ends.
  EXPECT_EQ(SwimFrom(0, 1136).endX, 718);
}

}  // namespace
}  // namespace tovin::fishing
