// Which letters of the caterpillar hide: the first and the last always show, a handful of others are drawn,
// and more are hidden until no three neighbours show their letters.
#pragma once

#include <set>
#include <string_view>
#include <vector>

namespace tovin {

class RandomStream;

// Which segments may never become blanks. The game plays FirstAndLastFixed only.
enum class CaterpillarBlankMode {
  FirstAndSecondFixed = 0,
  FirstAndLastFixed = 1,
  FirstFixedOnly = 2,
  LastFixedOnly = 3
};

struct CaterpillarBlanks {
  static constexpr int MaxVisibleConsecutiveLetters = 2;

  // Scripts whose fifth and tenth letters stay as anchors.
  static bool IsIndianScriptLocaleWithAnchorLetters(std::string_view locale);

  // The segment indices that may never become blanks.
  static std::set<int> GetProtectedIndices(CaterpillarBlankMode mode, int totalLetterCount,
                                           std::string_view locale);

  static bool HasVisibleStreakGreaterThanMax(int totalLetterCount, const std::set<int>& deactivatedSet);
  // The first run of more than two visible letters, by its first and last index; false and -1, -1 without
  // one.
  static bool TryGetFirstVisibleStreakGreaterThanMax(int totalLetterCount,
                                                     const std::set<int>& deactivatedSet, int& streakStart,
                                                     int& streakEnd);

  // Adds blanks until no run of visible letters is too long, within a limit of twice the count.
  static std::set<int> EnforceMaxVisibleRun(CaterpillarBlankMode mode, int totalLetterCount,
                                            std::set<int> blanks, std::string_view locale);

  // The blanks for `n` segment texts, ascending: `letterSkipCount` drawn among the valid indices, then the
  // run rule. Fewer than three texts give none.
  static std::vector<int> Choose(CaterpillarBlankMode mode, int n, int letterSkipCount,
                                 std::string_view locale, RandomStream& random);
};

}  // namespace tovin
