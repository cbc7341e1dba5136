/*
 * Works out blank positions with sets of indices and keeps no state of its own between calls.
 * Choose starts from the mode's preset blank, draws more from a shrinking list of candidates, then
 * hands the set to EnforceMaxVisibleRun, which finds the first long run, hides one letter in it
 * and looks again. ValidIndices bounds the draw while GetProtectedIndices bounds the enforcement,
 * so a rule that keeps a letter showing has to reach both.
 */
#include "games/catch_and_seek/caterpillar/blank_choice.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace tovin {
namespace {

using Mode = CaterpillarBlankMode;

constexpr std::array<std::string_view, 8> kAnchoredScripts = {"TE", "HI", "KN", "GU", "MR", "ML", "BN", "PA"};
// Zero-based, so these are the fifth and tenth letters. Both the draw in Choose and
// GetProtectedIndices read this list.
constexpr int kAnchorLetters[] = {4, 9};
// With both ends showing, three texts are the fewest that leave a letter between them to hide.
constexpr int kMinimumTexts = 3;

bool Has(const std::set<int>& set, int index) { return set.contains(index); }

// The indices that the random draw may pick, by mode.
std::vector<int> ValidIndices(Mode mode, int n) {
  const int first = mode == Mode::FirstAndSecondFixed ? 2 : 1;
  const int last = mode == Mode::FirstAndSecondFixed ? n - 1 : n - 2;
  std::vector<int> valid;
  for (int index = first; index <= last; ++index) valid.push_back(index);
  return valid;
}

// The blank that a mode sets before the draw, which also earns the draw one more.
std::set<int> PresetBlanks(Mode mode, int n) {
  if (mode == Mode::FirstFixedOnly) return {n - 1};
  if (mode == Mode::LastFixedOnly) return {0};
  return {};
}

// The blank that breaks a long run [start, end]: its third letter if it may hide, else a later one, else the
// second or the first; -1 when none may.
int BlankToBreak(int start, int end, const std::set<int>& protectedSet, const std::set<int>& blanks) {
  const auto free = [&](int index) { return !Has(protectedSet, index) && !Has(blanks, index); };
  for (int index = start + 2; index <= end; ++index)
    if (free(index)) return index;
  for (int index = start + 1; index >= start; --index)
    if (free(index)) return index;
  return -1;
}

}  // namespace

bool CaterpillarBlanks::IsIndianScriptLocaleWithAnchorLetters(std::string_view locale) {
  return std::ranges::find(kAnchoredScripts, locale) != kAnchoredScripts.end();
}

std::set<int> CaterpillarBlanks::GetProtectedIndices(Mode mode, int totalLetterCount,
                                                     std::string_view locale) {
  if (totalLetterCount <= 0) return {};
  std::set<int> fixed = {0};
  if (mode == Mode::FirstAndSecondFixed && totalLetterCount > 1) fixed.insert(1);
  if (mode == Mode::FirstAndLastFixed || mode == Mode::LastFixedOnly) fixed.insert(totalLetterCount - 1);
  // Letter 0 went in for every mode above and is taken out again here, as this mode presets it as
  // a blank.
  if (mode == Mode::LastFixedOnly) fixed.erase(0);
  if (IsIndianScriptLocaleWithAnchorLetters(locale)) {
    for (const int anchor : kAnchorLetters)
      if (totalLetterCount > anchor) fixed.insert(anchor);
  }
  return fixed;
}

bool CaterpillarBlanks::HasVisibleStreakGreaterThanMax(int totalLetterCount,
                                                       const std::set<int>& deactivatedSet) {
  int start = 0, end = 0;
  return TryGetFirstVisibleStreakGreaterThanMax(totalLetterCount, deactivatedSet, start, end);
}

bool CaterpillarBlanks::TryGetFirstVisibleStreakGreaterThanMax(int totalLetterCount,
                                                               const std::set<int>& deactivatedSet,
                                                               int& streakStart, int& streakEnd) {
  streakStart = streakEnd = -1;
  int runStart = -1;
  // The loop goes one step past the last letter, where nothing is visible, so that a run reaching
  // the end is closed too. With 6 letters and 2 hidden, the run 0 to 1 passes and 3 to 5 is
  // reported at index 6.
  for (int index = 0; index <= totalLetterCount; ++index) {
    const bool visible = index < totalLetterCount && !Has(deactivatedSet, index);
    if (visible) {
      if (runStart < 0) runStart = index;
      continue;
    }
    if (runStart >= 0 && index - runStart > MaxVisibleConsecutiveLetters) {
      streakStart = runStart;
      streakEnd = index - 1;
      return true;
    }
    runStart = -1;
  }
  return false;
}

std::set<int> CaterpillarBlanks::EnforceMaxVisibleRun(Mode mode, int totalLetterCount, std::set<int> blanks,
                                                      std::string_view locale) {
  if (totalLetterCount < kMinimumTexts) return blanks;
  const std::set<int> protectedSet = GetProtectedIndices(mode, totalLetterCount, locale);
  int start = 0, end = 0;
  for (int added = 0; TryGetFirstVisibleStreakGreaterThanMax(totalLetterCount, blanks, start, end); ++added) {
    // Each pass hides a letter that was showing, so the loop cannot outlast the letter count; this
    // limit is a backstop.
    if (added >= 2 * totalLetterCount) {
      LogWarning("CaterpillarMode: Could not fully enforce max visible streak rule within safety limit.");
      break;
    }
    const int blank = BlankToBreak(start, end, protectedSet, blanks);
    // Letters of a visible run are not blanks, so -1 means that the whole run is protected. The
    // blanks found so far are still returned.
    if (blank < 0) {
      LogWarning("CaterpillarMode: No valid index available to break a long visible streak.");
      break;
    }
    blanks.insert(blank);
  }
  return blanks;
}

std::vector<int> CaterpillarBlanks::Choose(Mode mode, int n, int letterSkipCount, std::string_view locale,
                                           RandomStream& random) {
  if (n < kMinimumTexts) return {};
  std::vector<int> available = ValidIndices(mode, n);
  if (IsIndianScriptLocaleWithAnchorLetters(locale))
    std::erase_if(available, [](int index) { return std::ranges::count(kAnchorLetters, index) > 0; });
  std::set<int> blanks = PresetBlanks(mode, n);
  // The cap lets a short alphabet hide its whole valid range. Picks leave the list and presets are
  // outside it, so each pick adds exactly one blank.
  const size_t quota = std::min<size_t>(letterSkipCount, available.size()) + blanks.size();
  while (blanks.size() < quota && !available.empty()) {
    const auto pick = available.begin() + random.Range(0, static_cast<int>(available.size()));
    blanks.insert(*pick);
    available.erase(pick);
  }
  // With FirstAndLastFixed neither the draw nor this step can pick an end, so the two erasures
  // below change nothing in that mode.
  blanks = EnforceMaxVisibleRun(mode, n, std::move(blanks), locale);
  // The ends show their letters whatever the mode set.
  blanks.erase(0);
  blanks.erase(n - 1);
  return {blanks.begin(), blanks.end()};
}

}  // namespace tovin
