/*
 * Checks how a round of the picture game is put together: the next letter of the session, its
 * distinct words, the wrong pictures and where they all go. The number of right words sets the
 * board size, ChooseLayout gives that many places, and PlacesOnLayout hands them out. Results in
 * random order are compared as sets or after sorting.
 */
#include "games/catch_and_seek/ispy/board_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace tovin {
namespace {

TEST(ISpyRules, ASessionPlaysEveryLetterOnceBeforeAnyComesAgain) {
  LetterSession session;
  // Before the session is filled there is no letter to give.
  EXPECT_EQ(session.GetNextAvailableLetter(), "");
  EXPECT_TRUE(session.InitializeAvailableLetters({"A", "B", "C", "D"}));
  // Filled once: a later round keeps the order of the first.
  EXPECT_FALSE(session.InitializeAvailableLetters({"X"}));
  for (int pass = 0; pass < 3; ++pass) {
    std::set<std::string> seen;
    for (int round = 0; round < 4; ++round) seen.insert(session.GetNextAvailableLetter());
    EXPECT_EQ(seen, (std::set<std::string>{"A", "B", "C", "D"}));
    // Still 4 after the second and third pass, so the played letters are cleared when a new pass
    // begins, not when the last letter is handed out.
    EXPECT_EQ(session.PlayedCount(), 4u);
  }
}

TEST(ISpyRules, ALetterMarkedPlayedIsSkippedInThatPass) {
  LetterSession session;
  session.InitializeAvailableLetters({"A", "B", "C"});
  session.MarkLetterAsPlayed("B");
  session.MarkLetterAsPlayed("B");
  // Marking the same letter twice counts once.
  EXPECT_EQ(session.PlayedCount(), 1u);
  std::set<std::string> rest{session.GetNextAvailableLetter(), session.GetNextAvailableLetter()};
  EXPECT_EQ(rest, (std::set<std::string>{"A", "C"}));
}

TEST(ISpyRules, AWordNamedTwiceCountsOnce) {
  const std::vector<PictureWord> words = {{"apple"}, {"ant", true}, {"apple", true}, {"axe"}, {"ant"}};
  // The first mention wins with its flag: "apple" stays without it and "ant" keeps it.
  EXPECT_EQ(DistinctWords(words), (std::vector<PictureWord>{{"apple"}, {"ant", true}, {"axe"}}));
}

TEST(ISpyRules, OneRightWordGivesThreePicturesAndMoreGiveFive) {
  EXPECT_EQ(BoardSize(1), 3u);
  for (size_t right : {2u, 4u, 5u}) EXPECT_EQ(BoardSize(right), 5u);
}

TEST(ISpyRules, WrongPicturesAreNeverRightOnesNorRepeated) {
  const ImageIds right = {"ball", "bat"};
  for (int draw = 0; draw < 20; ++draw) {
    // Without the right ids and the second "cat" exactly three remain, so each draw must return
    // all of them.
    const ImageIds wrong = PickWrongIds({"cat", "ball", "cup", "cat", "dog", "bat"}, right, 3);
    ASSERT_EQ(wrong.size(), 3u);
    EXPECT_EQ(std::set<std::string>(wrong.begin(), wrong.end()).size(), 3u);
    for (const std::string& id : wrong) EXPECT_TRUE(id == "cat" || id == "cup" || id == "dog") << id;
  }
  // Too few: all there are.
  EXPECT_EQ(PickWrongIds({"cat", "ball", "cat"}, right, 3), ImageIds{"cat"});
}

TEST(ISpyRules, TheRollChoosesTheLayout) {
  struct Case {
    size_t right;
    float roll;
    Vec2 first;
  };
  // With one right word the three rolls pick three different layouts, told apart by their first
  // place.
  for (const Case& layout : {Case{1, 0, {0, 119}}, Case{1, 0.4f, {-180, 106}}, Case{1, 0.9f, {-170, -21}},
                             Case{2, 0.2f, {-175, 143}}, Case{5, 0.7f, {-142, 143}}}) {
    SCOPED_TRACE(layout.roll);
    const std::span<const Vec2> places = ChooseLayout(layout.right, layout.roll);
    EXPECT_EQ(places.size(), BoardSize(layout.right));
    EXPECT_EQ(places.front().x, layout.first.x);
    EXPECT_EQ(places.front().y, layout.first.y);
  }
}

TEST(ISpyRules, EveryPictureGetsItsOwnPlaceUnlessTheLayoutIsShort) {
  const std::span<const Vec2> layout = ChooseLayout(3, 0);
  std::vector<Vec2> places = PlacesOnLayout(layout, 5);
  // Vec2 is ordered here by x and then y, so both lists can be compared whatever order the places
  // were dealt in.
  const auto sooner = [](Vec2 a, Vec2 b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); };
  std::vector<Vec2> expected(layout.begin(), layout.end());
  std::ranges::sort(places, sooner);
  std::ranges::sort(expected, sooner);
  EXPECT_EQ(places, expected);

  // One right word gives only three places, so the fourth picture shares the third one's place
  // rather than reading past the end.
  const std::vector<Vec2> crowded = PlacesOnLayout(ChooseLayout(1, 0), 4);
  ASSERT_EQ(crowded.size(), 4u);
  EXPECT_EQ(crowded[3], crowded[2]);
}

}  // namespace
}  // namespace tovin
