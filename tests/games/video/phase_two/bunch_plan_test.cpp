/*
 * Checks two steps of preparing the show: cutting a count of letters into bunch sizes, and laying
 * letters out in bunches with their friends, alignments and background patterns. The draws come
 * from the shared Random, so tests that could hang on them seed it first, and some run over many
 * seeds to check a rule rather than one draw. One test feeds the sizes from
 * GetBunchCountPossibilities into PlanBunches, which ties the two steps together.
 * FindSumCombinations is held against a plain backtracking search written here.
 */
#include "games/video/phase_two/bunch_plan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace tovin {
namespace {

// Past Z the index is added, so index 26 gives "A26" and no two letters of a long list are alike.
std::vector<std::string> Letters(int count) {
  std::vector<std::string> letters;
  for (int i = 0; i < count; ++i)
    letters.push_back(std::string(1, static_cast<char>('A' + i % 26)) + (i < 26 ? "" : std::to_string(i)));
  return letters;
}

// Each id is the pattern's own index, so the ids read back from a plan tell which pattern was
// picked.
std::vector<BGPatternInfo> Patterns(int count) {
  std::vector<BGPatternInfo> patterns(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) patterns[static_cast<size_t>(i)].BGId = i;
  return patterns;
}

// Counts the "Repeat Called:" lines the search logs while a test runs.
struct RepeatLog {
  // Static because the sink lambda captures nothing; the constructor therefore has to clear what
  // an earlier log gathered.
  static inline std::vector<std::string> lines;
  RepeatLog() {
    lines.clear();
    SetLogSink([](LogLevel, std::string_view line) {
      if (line.starts_with("Repeat Called")) lines.emplace_back(line);
    });
  }
  ~RepeatLog() { SetLogSink(nullptr); }
};

int Sum(const std::vector<int>& sizes) { return std::accumulate(sizes.begin(), sizes.end(), 0); }

// Each size at most twice, and at most two sizes twice.
void ExpectFewRepeats(const std::vector<int>& sizes) {
  std::map<int, int> uses;
  for (int size : sizes) ++uses[size];
  int twice = 0;
  for (const auto& [size, count] : uses) {
    EXPECT_LE(count, 2) << size;
    // Adds one for each size used twice: 4, 4, 5, 5, 6 gives two and passes, while 4, 4, 5, 5, 6,
    // 6 gives three and fails.
    twice += count == 2;
  }
  EXPECT_LE(twice, 2);
}

TEST(BunchPlan, EnglishComesInBunchesOfSevenSevenEightAndFour) {
  Random::Seed(5);
  int patternIndex = -1;
  const auto plan = PlanBunches(Letters(26), kEnglishBunches, DanceTableRows(), Patterns(9), patternIndex);
  ASSERT_EQ(plan.size(), 26u);
  // The closing 26 lets "bunch + 1" mark the end of the last bunch as well.
  const int firstOfBunch[] = {0, 7, 14, 22, 26};
  for (int bunch = 0; bunch < 4; ++bunch) {
    for (int i = firstOfBunch[bunch]; i < firstOfBunch[bunch + 1]; ++i) {
      const VideoLettersInfo& letter = plan[static_cast<size_t>(i)];
      EXPECT_EQ(letter.curLetter, std::string(1, static_cast<char>('A' + i)));
      // BunchId holds the bunch's size, not its number, so the first two bunches both carry 7.
      // Places count from 1: H, at index 7, is at place 1 again.
      EXPECT_EQ(letter.BunchId, kEnglishBunches[static_cast<size_t>(bunch)]) << i;
      EXPECT_EQ(letter.LetterPlaceId, i - firstOfBunch[bunch] + 1) << i;
      EXPECT_EQ(letter.isNextMotivation, i + 1 == firstOfBunch[bunch + 1]) << i;
      EXPECT_EQ(letter.isLastBunch, bunch == 3) << i;
    }
  }
}

TEST(BunchPlan, BunchesShareTheirCharactersAndFollowTheAlignmentsTwoAndThreeInTurn) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    Random::Seed(seed);
    int patternIndex = -1;
    const auto plan = PlanBunches(Letters(40), {8, 8, 8, 8, 8}, DanceTableRows(), Patterns(4), patternIndex);
    ASSERT_EQ(plan.size(), 40u);
    SpineCharacter lastDance = SpineCharacter::None;
    std::vector<int> alignments;
    for (size_t first = 0; first < plan.size(); first += 8) {
      const VideoLettersInfo& head = plan[first];
      for (size_t i = first; i < first + 8; ++i) {
        EXPECT_EQ(plan[i].spineAlignment, head.spineAlignment);
        EXPECT_EQ(plan[i].objLetterSpineAnimationInfo.AnimName, head.objLetterSpineAnimationInfo.AnimName);
        EXPECT_EQ(plan[i].objDanceSpineAnimationInfo.AnimName, head.objDanceSpineAnimationInfo.AnimName);
      }
      const auto& letters = head.objLetterSpineAnimationInfo;
      const auto& lstAlign = letters.lstSupportedAlign;
      EXPECT_NE(std::find(lstAlign.begin(), lstAlign.end(), head.spineAlignment), lstAlign.end()) << seed;
      // The friend who has just danced may not bring the next letters, nor may the friend of the
      // letters dance after them. The first bunch has no dance before it, hence None at the start.
      EXPECT_NE(letters.charType, lastDance) << seed;
      EXPECT_NE(head.objDanceSpineAnimationInfo.charType, letters.charType) << seed;
      lastDance = head.objDanceSpineAnimationInfo.charType;
      alignments.push_back(head.spineAlignment);
    }
    // The first alignment serves the first bunch only; then the other two take turns.
    EXPECT_EQ(std::set<int>(alignments.begin(), alignments.begin() + 3).size(), 3u) << seed;
    EXPECT_EQ(alignments[3], alignments[1]) << seed;
    EXPECT_EQ(alignments[4], alignments[2]) << seed;
  }
}

TEST(BunchPlan, ARowServesOnceUntilTheTableIsRefilled) {
  Random::Seed(11);
  int patternIndex = -1;
  // Seven bunches use fourteen rows: none twice, as the table of fifteen lasts that long.
  const auto plan =
      PlanBunches(Letters(7), std::vector<int>(7, 1), DanceTableRows(), Patterns(2), patternIndex);
  // The multiset counts all names and the set below only the different ones, so a row served twice
  // would leave the set short of 14. Bunches of one letter make every letter bring two rows of its
  // own.
  std::multiset<std::string> used;
  for (const auto& letter : plan) {
    used.insert(letter.objLetterSpineAnimationInfo.AnimName);
    used.insert(letter.objDanceSpineAnimationInfo.AnimName);
  }
  EXPECT_EQ(used.size(), 14u);
  EXPECT_EQ(std::set<std::string>(used.begin(), used.end()).size(), 14u);
}

TEST(BunchPlan, PatternsRestartWithEveryBunchAndCycleFromTheSecond) {
  Random::Seed(3);
  int patternIndex = -1;
  const auto plan = PlanBunches(Letters(11), {8, 3}, DanceTableRows(), Patterns(5), patternIndex);
  std::vector<int> worn;
  for (const auto& letter : plan) worn.push_back(letter.objPatternInfo.BGId);
  // After pattern 4 the eight-letter bunch goes on with 1, not 0; pattern 0 is worn again only
  // when the next bunch begins.
  EXPECT_EQ(worn, (std::vector<int>{0, 1, 2, 3, 4, 1, 2, 3, 0, 1, 2}));
}

// With a single pattern there is no second one to cycle from, so the index has to stay at 0.
TEST(BunchPlan, ALonePatternIsWornByEveryLetter) {
  int patternIndex = -1;
  const auto plan = PlanBunches(Letters(4), {4}, DanceTableRows(), Patterns(1), patternIndex);
  ASSERT_EQ(plan.size(), 4u);
  for (const auto& letter : plan) EXPECT_EQ(letter.objPatternInfo.BGId, 0);
}

// Twenty letters fill 7 and 7 and leave six for the bunch of eight. That bunch stops at place 6,
// so no letter closes it to call a dance, and the bunch of four gets no letters.
TEST(BunchPlan, AShortListLeavesTheLastPlacesEmptyAndNoDanceAfterThem) {
  int patternIndex = -1;
  const auto plan = PlanBunches(Letters(20), kEnglishBunches, DanceTableRows(), Patterns(3), patternIndex);
  ASSERT_EQ(plan.size(), 20u);
  EXPECT_FALSE(plan.back().isNextMotivation);
  EXPECT_EQ(plan.back().LetterPlaceId, 6);
  EXPECT_FALSE(plan.back().isLastBunch);
}

// Fifty-one is the most that sizes 1 to 8 can reach under the repeat rule: all eight add up to 36,
// and a second 8 and 7 bring 15 more.
TEST(BunchSizes, EveryCountUpToFiftyOneIsCutIntoBunchesWithFewRepeats) {
  Random::Seed(17);
  for (int count = 1; count <= kMostSearchedLetters; ++count) {
    const std::vector<int> sizes = GetBunchCountPossibilities(count);
    EXPECT_EQ(Sum(sizes), count);
    ExpectFewRepeats(sizes);
    for (int size : sizes) EXPECT_TRUE(size >= 1 && size <= 8) << count;
  }
}

TEST(BunchSizes, TheSmallestBunchesComeInOnlyWhenNeeded) {
  // Thirty letters fit bunches of 4 to 7; thirty-six need 8 too; 3 and 1 widen the sizes step by step.
  const struct {
    int count;
    int smallest;
    int biggest;
    size_t repeats;
  } cases[] = {{30, 4, 7, 0}, {36, 4, 8, 0}, {3, 3, 3, 2}, {1, 1, 1, 4}, {0, 0, 0, 0}};
  // Sizes 4 to 7 reach at most 4+5+6+7+7+6 = 35, which is why 36 needs the 8. The log count tells
  // how often the sizes were widened: twice for 3, four times for 1.
  for (const auto& c : cases) {
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      Random::Seed(seed);
      RepeatLog log;
      const std::vector<int> sizes = GetBunchCountPossibilities(c.count);
      EXPECT_EQ(Sum(sizes), c.count);
      // No letters give no bunches, and the smallest of an empty list must not be dereferenced.
      if (!sizes.empty()) {
        EXPECT_GE(*std::min_element(sizes.begin(), sizes.end()), c.smallest) << c.count;
        EXPECT_LE(*std::max_element(sizes.begin(), sizes.end()), c.biggest) << c.count;
      }
      EXPECT_EQ(RepeatLog::lines.size(), c.repeats) << c.count;
      for (const auto& line : RepeatLog::lines) EXPECT_EQ(line, "Repeat Called:" + std::to_string(c.count));
    }
  }
}

TEST(BunchSizes, MoreThanFiftyOneLettersTakeBunchesOfEightFirst) {
  for (int count : {52, 60, 75, 120}) {
    Random::Seed(static_cast<uint64_t>(count));
    const std::vector<int> sizes = GetBunchCountPossibilities(count);
    ASSERT_EQ(Sum(sizes), count);
    // Rounds up, so that what remains is at most 51: 52 takes one eight and leaves 44, 75 takes
    // three and leaves 51.
    const int eights = (count - kMostSearchedLetters + 7) / 8;
    for (int i = 0; i < eights; ++i) EXPECT_EQ(sizes[static_cast<size_t>(i)], 8) << count;
    int patternIndex = -1;
    EXPECT_EQ(PlanBunches(Letters(count), sizes, DanceTableRows(), Patterns(3), patternIndex).size(),
              static_cast<size_t>(count));
  }
}

// The list starts with a 2 already in it, so sequences for a target of 20 add up to 22, and that 2
// counts as one use of its size.
TEST(BunchSizes, TheSearchStopsAtTwentySequencesAndLeavesItsWorkingListAsItWas) {
  std::vector<int> working = {2};
  std::vector<std::vector<int>> results;
  FindSumCombinations({1, 2, 3, 4, 5, 6, 7, 8}, 20, working, results);
  EXPECT_EQ(working, std::vector<int>{2});
  // At least, not exactly: a sequence completed while the search unwinds is still added after the
  // limit is reached.
  EXPECT_GE(results.size(), kMaxBunchSequences);
  for (const auto& sequence : results) {
    EXPECT_EQ(Sum(sequence), 22);
    ExpectFewRepeats(sequence);
  }
}

// The search as plainly written: no look-ahead.
void PlainSearch(const std::vector<int>& numbers, int target, std::vector<int>& current,
                 std::vector<std::vector<int>>& results) {
  // Tested before the limit, so a finished sequence is kept even when the results are full.
  // Swapping the two tests would change the list.
  if (target == 0) {
    results.push_back(current);
    return;
  }
  if (target < 0 || results.size() >= kMaxBunchSequences) return;
  for (int v : numbers) {
    std::map<int, int> uses;
    for (int c : current) ++uses[c];
    int repeated = 0;
    for (const auto& [size, count] : uses) repeated += count > 1;
    // Once two sizes stand twice, nothing more is added, not even a new size. 7, 7, 6, 6 cannot go
    // on to 30 with a 4, but 7, 6, 4, 7, 6 gets there.
    if (uses[v] > 1 || repeated > 1) continue;
    current.push_back(v);
    PlainSearch(numbers, target - v, current, results);
    // Undoes the push, so the next size is tried on the same beginning and the caller gets its
    // list back unchanged.
    current.pop_back();
  }
}

// The sizes are given unsorted because they set the order of the results. 45 is the most that 4 to
// 8 can reach, and 36 is beyond 4 to 7, so there both lists must be empty.
TEST(BunchSizes, TheSearchFindsWhatAPlainSearchFindsInTheSameOrder) {
  const struct {
    std::vector<int> numbers;
    int target;
  } cases[] = {{{7, 4, 6, 5}, 30},    {{5, 8, 4, 7, 6}, 36},
               {{6, 4, 8, 5, 7}, 45}, {{3, 8, 1, 6, 2, 7, 4, 5}, 22},
               {{4, 5, 6, 7}, 36},    {{2, 5, 3}, 12}};
  for (const auto& c : cases) {
    std::vector<int> working;
    std::vector<std::vector<int>> fast, plain;
    // Both searches share the working list, so the plain one starts from nothing only if this one
    // leaves it empty.
    FindSumCombinations(c.numbers, c.target, working, fast);
    PlainSearch(c.numbers, c.target, working, plain);
    EXPECT_EQ(fast, plain) << c.target;
  }
}

}  // namespace
}  // namespace tovin
