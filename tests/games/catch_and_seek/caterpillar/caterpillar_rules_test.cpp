/*
 * Checks three sets of rules: which letters of a row are left blank, which answers are offered for
 * those blanks, and how a dropped answer is judged. Letters and blanks are known by their index
 * from zero. The choice of blanks is random, so it is checked by its properties over 200 seeds,
 * while the helpers that draw nothing are compared with exact sets. A batch takes its blanks from
 * the front of the caller's list and removes them, so the next batch goes on from there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "games/catch_and_seek/caterpillar/answer_batch.h"
#include "games/catch_and_seek/caterpillar/blank_choice.h"

namespace tovin {
namespace {

using Mode = CaterpillarBlankMode;

// Counts up from 'A', so up to 26 letters stay within the capitals; index 24 is "Y", which a later
// test relies on.
std::vector<std::string> Letters(int count) {
  std::vector<std::string> letters;
  for (int index = 0; index < count; ++index)
    letters.push_back(std::string(1, static_cast<char>('A' + index)));
  return letters;
}

// A blank sets the run back to zero. With n = 8 and blanks {2, 5} the runs are 0-1, 3-4 and 6-7,
// so the result is 2.
int LongestVisibleRun(int n, const std::vector<int>& blanks) {
  int longest = 0, run = 0;
  for (int index = 0; index < n; ++index) {
    run = std::ranges::count(blanks, index) ? 0 : run + 1;
    longest = std::max(longest, run);
  }
  return longest;
}

TEST(CaterpillarBlanks, KeepTheEndsAndNeverShowThreeNeighboursWhateverTheDraw) {
  struct Case {
    const char* locale;
    int letters;
  };
  for (const Case& language :
       {Case{"EN", 26}, Case{"RU", 33}, Case{"HI", 36}, Case{"ES", 27}, Case{"EN", 5}}) {
    SCOPED_TRACE(language.locale);
    for (uint64_t seed = 1; seed <= 200; ++seed) {
      RandomStream random(seed);
      // Goes from 10 to 15, so the five-letter row is always asked for more blanks than it can
      // give.
      const int skip = 10 + static_cast<int>(seed % 6);
      const std::vector<int> blanks =
          CaterpillarBlanks::Choose(Mode::FirstAndLastFixed, language.letters, skip, language.locale, random);
      ASSERT_TRUE(std::ranges::is_sorted(blanks));
      // A set drops repeats, so equal sizes mean no index was chosen twice.
      ASSERT_EQ(std::set<int>(blanks.begin(), blanks.end()).size(), blanks.size());
      EXPECT_FALSE(std::ranges::count(blanks, 0) || std::ranges::count(blanks, language.letters - 1));
      EXPECT_LE(LongestVisibleRun(language.letters, blanks), CaterpillarBlanks::MaxVisibleConsecutiveLetters);
      const bool anchored = std::string(language.locale) == "HI";
      // What may be blanked at all: 36 - 2 - 2 = 32 letters in Hindi, and only 3 in the
      // five-letter row.
      const int valid = language.letters - 2 - (anchored ? 2 : 0);
      // A lower bound, since breaking long runs can need more blanks than were asked for: 10
      // blanks among 36 letters leave 26 showing, but eleven runs of two hold only 22.
      EXPECT_GE(static_cast<int>(blanks.size()), std::min(skip, valid));
      if (anchored) {
        EXPECT_FALSE(std::ranges::count(blanks, 4) || std::ranges::count(blanks, 9)) << "the anchors show";
      }
    }
  }
}

TEST(CaterpillarBlanks, FewerThanThreeLettersHaveNoBlanks) {
  RandomStream random(3);
  // Both letters are ends and so protected, whatever number is asked for.
  EXPECT_TRUE(CaterpillarBlanks::Choose(Mode::FirstAndLastFixed, 2, 10, "EN", random).empty());
}

TEST(CaterpillarBlanks, FindTheFirstLongRunAndBreakItAtItsThirdLetter) {
  int start = 0, end = 0;
  // The run 0-1 is short enough, so the one after the blanks is reported, with both its ends
  // included.
  EXPECT_TRUE(CaterpillarBlanks::TryGetFirstVisibleStreakGreaterThanMax(10, {2, 3}, start, end));
  EXPECT_EQ(std::pair(start, end), std::pair(4, 9));
  // A failed search overwrites both outputs with -1 and does not leave the 4 and 9 found before.
  EXPECT_FALSE(CaterpillarBlanks::TryGetFirstVisibleStreakGreaterThanMax(6, {2, 5}, start, end));
  EXPECT_EQ(std::pair(start, end), std::pair(-1, -1));

  // The run 0-7 breaks at 2, the remaining 3-7 breaks at 5, and 6-7 may stay.
  EXPECT_EQ(CaterpillarBlanks::EnforceMaxVisibleRun(Mode::FirstAndLastFixed, 8, {}, "EN"),
            (std::set<int>{2, 5}));
  // In Hindi the fifth letter is an anchor: the run from the third breaks at the sixth, and what is left of
  // it at its second letter.
  EXPECT_EQ(CaterpillarBlanks::EnforceMaxVisibleRun(Mode::FirstAndLastFixed, 8, {1}, "HI"),
            (std::set<int>{1, 3, 5}));
  // The run 3-5 breaks at 5. In 7-11 the third letter is the anchor 9, so 10 is blanked instead,
  // and then 8, because 7-9 is still too long.
  EXPECT_EQ(CaterpillarBlanks::EnforceMaxVisibleRun(Mode::FirstAndLastFixed, 12, {2, 6}, "HI"),
            (std::set<int>{2, 5, 6, 8, 10}));
}

TEST(CaterpillarBlanks, ProtectByModeAndScript) {
  EXPECT_EQ(CaterpillarBlanks::GetProtectedIndices(Mode::FirstAndLastFixed, 26, "EN"),
            (std::set<int>{0, 25}));
  EXPECT_EQ(CaterpillarBlanks::GetProtectedIndices(Mode::FirstAndSecondFixed, 26, "EN"),
            (std::set<int>{0, 1}));
  EXPECT_EQ(CaterpillarBlanks::GetProtectedIndices(Mode::LastFixedOnly, 26, "EN"), (std::set<int>{25}));
  EXPECT_EQ(CaterpillarBlanks::GetProtectedIndices(Mode::FirstAndLastFixed, 36, "HI"),
            (std::set<int>{0, 4, 9, 35}));
  // Seven letters end at index 6, so no protected index may lie beyond it.
  EXPECT_EQ(CaterpillarBlanks::GetProtectedIndices(Mode::FirstAndLastFixed, 7, "TE"),
            (std::set<int>{0, 4, 6}));
  // An empty row must not yield -1 as its last index.
  EXPECT_TRUE(CaterpillarBlanks::GetProtectedIndices(Mode::FirstAndLastFixed, 0, "EN").empty());
  EXPECT_FALSE(CaterpillarBlanks::IsIndianScriptLocaleWithAnchorLetters("NE"));
}

TEST(CaterpillarBatch, OffersTheLeftmostBlanksWithDistractorsThatAreNotTheirNeighbours) {
  const std::vector<std::string> alphabet = Letters(26);
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    RandomStream random(seed);
    // Build changes this list, so every seed needs a fresh one.
    std::vector<int> unoffered = {1, 3, 4, 6, 8, 11, 14, 17, 20, 23};
    const AnswerBatch batch = AnswerBatch::Build(alphabet, unoffered, 6, random);
    ASSERT_EQ(batch.answers.size(), 6u);
    ASSERT_TRUE(batch.correctCount == 3 || batch.correctCount == 4);
    const std::vector<int> offered = batch.blanks;
    const std::vector<int> leftmost = {1, 3, 4, 6};
    EXPECT_EQ(offered, std::vector<int>(leftmost.begin(), leftmost.begin() + batch.correctCount));
    // The offered blanks are gone from the list: after three the next is 6, after four it is 8.
    EXPECT_EQ(unoffered.front(), batch.correctCount == 3 ? 6 : 8);
    // Grows with each distractor, so distractors are held apart from each other as well as from
    // the offered letters.
    std::vector<int> used = offered;
    for (const std::string& answer : batch.answers) {
      const int index = static_cast<int>(std::ranges::find(alphabet, answer) - alphabet.begin());
      // Right answers are exempt, since the blanks 3 and 4 are themselves neighbours.
      if (std::ranges::count(offered, index)) continue;
      // With so many letters a draw that neighbours none is always found.
      EXPECT_FALSE(std::ranges::any_of(used, [index](int other) { return std::abs(index - other) == 1; }))
          << answer << " beside an offered letter";
      used.push_back(index);
    }
    EXPECT_EQ(std::set<std::string>(batch.answers.begin(), batch.answers.end()).size(), 6u);
  }
}

TEST(CaterpillarBatch, OffersWhatIsLeftAndFillsTheRestWithDistractors) {
  RandomStream random(9);
  std::vector<int> unoffered = {24};
  const AnswerBatch batch = AnswerBatch::Build(Letters(26), unoffered, 6, random);
  EXPECT_EQ(batch.correctCount, 1);
  EXPECT_EQ(batch.answers.size(), 6u);
  EXPECT_TRUE(unoffered.empty());
  // The one right answer must not turn up again among the five distractors.
  EXPECT_EQ(std::ranges::count(batch.answers, "Y"), 1);
}

TEST(CaterpillarDrop, CountsOnlyTheLeftmostOpenBlankWithItsLetter) {
  struct Case {
    DropOnSegment drop;
    DropVerdict verdict;
  };
  // Each drop gives two letters, then whether the segment already shows its letter, then whether
  // it is the leftmost open blank. Only the first row meets every condition; each of the others
  // fails exactly one.
  const Case cases[] = {
      {{"C", "C", false, true}, DropVerdict::Placed},
      {{"D", "C", false, true}, DropVerdict::Wrong},   // another letter
      {{"E", "E", false, false}, DropVerdict::Wrong},  // an earlier blank is still open
      // A distractor on a segment that already shows it would skip a blank if it counted.
      {{"B", "B", true, true}, DropVerdict::Wrong},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.drop.letter + " on " + test.drop.segmentLetter);
    EXPECT_EQ(Judge(test.drop), test.verdict);
  }
}

}  // namespace
}  // namespace tovin
