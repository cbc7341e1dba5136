#include "games/video/phase_two/bunch_plan.h"

#include <algorithm>
#include <optional>

#include "app/common/helpers.h"
#include "engine/core/log.h"

namespace tovin {
namespace {

constexpr int kBiggestBunch = 8;
constexpr int kLastAttempt = 4;

using Row = LetterSpineAnimationInfo;

// Attempt 0 tries the middle sizes; each later one lets smaller bunches in, and from 1 on bunches of 8.
std::vector<int> CandidateSizes(int attempt) {
  const int smallest = attempt <= 1 ? 4 : 5 - attempt;
  const int biggest = attempt == 0 ? 7 : kBiggestBunch;
  std::vector<int> sizes;
  for (int size = smallest; size <= biggest; ++size) sizes.push_back(size);
  return sizes;
}

bool MayAppend(const std::vector<int>& combination, int size) {
  if (std::count(combination.begin(), combination.end(), size) > 1) return false;
  std::vector<int> repeated;
  for (int value : combination) {
    if (std::count(combination.begin(), combination.end(), value) > 1 &&
        std::find(repeated.begin(), repeated.end(), value) == repeated.end()) {
      repeated.push_back(value);
    }
  }
  return repeated.size() <= 1;
}

// The most that sizes still allowed after `combination` can add: each unused size once, and the largest
// second copies while fewer than two sizes are doubled. A branch that cannot reach its target finds nothing.
int MostStillReachable(const std::vector<int>& numbers, const std::vector<int>& combination) {
  int doubled = 0;
  for (int size : numbers) doubled += std::count(combination.begin(), combination.end(), size) > 1;
  if (doubled >= 2) return 0;
  int most = 0;
  std::vector<int> secondCopies;
  for (int size : numbers) {
    const auto uses = std::count(combination.begin(), combination.end(), size);
    if (uses == 0) most += size;
    if (uses <= 1) secondCopies.push_back(size);
  }
  std::sort(secondCopies.rbegin(), secondCopies.rend());
  for (size_t i = 0; i < secondCopies.size() && i < static_cast<size_t>(2 - doubled); ++i)
    most += secondCopies[i];
  return most;
}

bool Supports(const Row& row, int alignment) {
  return std::find(row.lstSupportedAlign.begin(), row.lstSupportedAlign.end(), alignment) !=
         row.lstSupportedAlign.end();
}

// The working copy holds positions in the full table, so that a row is the same row after a refill.
std::vector<size_t> ShuffledCopy(size_t rowCount) {
  std::vector<size_t> copy(rowCount);
  for (size_t i = 0; i < rowCount; ++i) copy[i] = i;
  Helpers::Shuffle(copy);
  return copy;
}

template <class Fits>
std::optional<size_t> FirstRow(const std::vector<Row>& table, const std::vector<size_t>& rows, Fits fits) {
  for (size_t row : rows) {
    if (fits(table[row])) return row;
  }
  return std::nullopt;
}

void RemoveRow(std::vector<size_t>& rows, size_t row) { std::erase(rows, row); }

// Within a bunch the patterns run 0, 1, ... to the last and then again from 1.
void AdvancePattern(int& patternIndex, size_t patternCount) {
  if (patternIndex >= static_cast<int>(patternCount) - 1) patternIndex = 0;
  ++patternIndex;
}

BGPatternInfo PatternAt(const std::vector<BGPatternInfo>& patterns, int index) {
  if (patterns.empty()) return {};
  // A table of one pattern has no position 1; every letter then wears the one there is.
  return patterns[static_cast<size_t>(index) % patterns.size()];
}

}  // namespace

std::vector<LetterSpineAnimationInfo> DanceTableRows() {
  using enum SpineCharacter;
  return {
      {"Tv_N_Eye_Dance_1", Tovin, {0}, "Eye_Dance"},
      {"Tv_N_Juggle_Ball", Tovin, {-1, 1}, "Juggle_Ball"},
      {"Tv_N_Wave_Dance", Tovin, {-1, 0, 1}, "Wave_Dance"},
      {"Tv_N_Bubble_Blow_Flip", Tovin, {-1}, "Bubble_Blow"},
      {"Tv_N_Bubble_Blow", Tovin, {1}, "Bubble_Blow"},
      {"Px_N_ABC_Dance", Pella, {-1, 0, 1}, "ABC_Dance"},
      {"Px_N_Bubble_Pop", Pella, {0}, "Bubble_Pop"},
      {"Px_N_Eye_Dance", Pella, {0}, "Eye_Dance"},
      {"Px_N_Hulahoop", Pella, {-1, 0, 1}, "Hulahoop"},
      {"Sq_N_Bubble_Pop", Sorra, {0}, "Bubble_Pop"},
      {"Sq_N_Dance_Hand_Hip", Sorra, {-1, 0, 1}, "Dance_Hand_Hip"},
      {"Sq_N_Hulahoop", Sorra, {-1, 0, 1}, "Hulahoop"},
      {"Q1_N_Juggle_Ball", Quindle, {-1, 1}, "Juggle_Ball"},
      {"Q1_N_ZanyoDance", Quindle, {-1, 0, 1}, "ZanyoDance"},
      {"Q1_N_Bubble_Blow", Quindle, {-1, 1}, "Bubble_Blow"},
  };
}

void FindSumCombinations(const std::vector<int>& numbers, int targetSum, std::vector<int>& currentCombination,
                         std::vector<std::vector<int>>& results) {
  if (targetSum == 0) {
    results.push_back(currentCombination);
    return;
  }
  if (targetSum < 0 || results.size() >= kMaxBunchSequences) return;
  // Only prunes branches without a sequence, so the sequences and their order are those of the full search.
  if (targetSum > MostStillReachable(numbers, currentCombination)) return;
  for (int size : numbers) {
    if (!MayAppend(currentCombination, size)) continue;
    currentCombination.push_back(size);
    FindSumCombinations(numbers, targetSum - size, currentCombination, results);
    currentCombination.pop_back();
  }
}

std::vector<int> GetBunchCountPossibilities(int targetSum) {
  // No sequence reaches past 51: the letters beyond come first in bunches of 8.
  std::vector<int> leading;
  while (targetSum > kMostSearchedLetters) {
    leading.push_back(kBiggestBunch);
    targetSum -= kBiggestBunch;
  }
  for (int attempt = targetSum > kFewLettersForSmallBunches ? 1 : 0;; ++attempt) {
    std::vector<int> candidates = CandidateSizes(attempt);
    Helpers::Shuffle(candidates);
    std::vector<int> combination;
    std::vector<std::vector<int>> results;
    FindSumCombinations(candidates, targetSum, combination, results);
    if (!results.empty() || attempt == kLastAttempt) {
      Helpers::Shuffle(results);
      if (!results.empty()) leading.insert(leading.end(), results.front().begin(), results.front().end());
      return leading;
    }
    Log("Repeat Called:{}", targetSum);
  }
}

std::vector<VideoLettersInfo> PlanBunches(const std::vector<std::string>& letters,
                                          const std::vector<int>& bunchSizes,
                                          const std::vector<LetterSpineAnimationInfo>& danceTable,
                                          const std::vector<BGPatternInfo>& patterns, int& patternIndex) {
  std::vector<VideoLettersInfo> plan;
  std::vector<size_t> rows = ShuffledCopy(danceTable.size());
  patternIndex = 0;
  std::vector<int> alignments = {-1, 0, 1};
  Helpers::Shuffle(alignments);
  SpineCharacter lastCharacter = SpineCharacter::None;
  size_t alignmentPosition = 0;
  size_t letterPosition = 0;

  for (size_t bunch = 0; bunch < bunchSizes.size(); ++bunch) {
    patternIndex = 0;
    const int alignment = alignments[alignmentPosition];
    std::optional<size_t> letterRow;
    std::optional<size_t> danceRow;
    // A full table always has both rows, so one refill is the most a bunch needs.
    for (int pass = 0; pass < 2; ++pass) {
      if (!letterRow) {
        letterRow = FirstRow(danceTable, rows, [&](const Row& row) {
          return Supports(row, alignment) && row.charType != lastCharacter;
        });
        if (letterRow) lastCharacter = danceTable[*letterRow].charType;
      }
      danceRow = FirstRow(danceTable, rows, [&](const Row& row) { return row.charType != lastCharacter; });
      if (letterRow && danceRow) break;
      // A refill gives back every row, those just used included.
      if (pass == 0) rows = ShuffledCopy(danceTable.size());
    }
    if (!letterRow || !danceRow) break;
    RemoveRow(rows, *letterRow);
    RemoveRow(rows, *danceRow);
    lastCharacter = danceTable[*danceRow].charType;

    const int size = bunchSizes[bunch];
    for (int place = 1; place <= size && letterPosition < letters.size(); ++place) {
      plan.push_back({.curLetter = letters[letterPosition],
                      .spineAlignment = alignment,
                      .BunchId = size,
                      .LetterPlaceId = place,
                      .isNextMotivation = place == size,
                      .isLastBunch = bunch + 1 == bunchSizes.size(),
                      .objPatternInfo = PatternAt(patterns, patternIndex),
                      .objLetterSpineAnimationInfo = danceTable[*letterRow],
                      .objDanceSpineAnimationInfo = danceTable[*danceRow]});
      AdvancePattern(patternIndex, patterns.size());
      ++letterPosition;
    }
    alignmentPosition = alignmentPosition < 2 ? alignmentPosition + 1 : 1;
  }
  return plan;
}

}  // namespace tovin
