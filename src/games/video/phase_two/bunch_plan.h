// The plan of the show's second half: the alphabet cut into bunches, each with the character that stands
// beside its letters, the one that dances after it, where they stand and which colours each letter wears.
// Plain rules with no screen, so that they can be tried on their own.
#pragma once

#include <string>
#include <vector>

#include "games/video/characters/spine_character.h"
#include "games/video/common/bg_pattern_info.h"

namespace tovin {

// One row of the dance table: a character and an animation it can play beside a bunch of letters.
struct LetterSpineAnimationInfo {
  std::string AnimName;
  SpineCharacter charType = SpineCharacter::None;
  std::vector<int> lstSupportedAlign;  // -1 left, 0 centre, 1 right.
  std::string AnimType;                // A kind, for the reader of the table.
};

// One planned letter.
struct VideoLettersInfo {
  std::string curLetter;
  int spineAlignment = 0;
  int BunchId = 0;        // The bunch's size, which names its letter panel.
  int LetterPlaceId = 0;  // From 1; names the slot in the panel.
  bool isNextMotivation = false;
  bool isLastBunch = false;
  BGPatternInfo objPatternInfo;
  LetterSpineAnimationInfo objLetterSpineAnimationInfo;
  LetterSpineAnimationInfo objDanceSpineAnimationInfo;
};

// The English alphabet always comes in these bunches.
inline const std::vector<int> kEnglishBunches = {7, 7, 8, 4};
// The search gives up on its candidates after this many sequences.
constexpr size_t kMaxBunchSequences = 20;
// The largest count that bunches of 1 to 8, each size at most twice, can reach.
constexpr int kMostSearchedLetters = 51;
// Above this many letters the search starts with bunches of 4 to 8.
constexpr int kFewLettersForSmallBunches = 35;

// The fifteen rows, in their fixed order, each with a list of its own.
std::vector<LetterSpineAnimationInfo> DanceTableRows();

// Bunch sizes that add up to `targetSum`, each size at most twice and at most two sizes twice. Counts the
// search cannot reach take bunches of 8 first until it can.
std::vector<int> GetBunchCountPossibilities(int targetSum);

// Appends to `results` each sequence of `numbers` that completes `currentCombination` to `targetSum`,
// until it holds 20; `currentCombination` is as it was on return.
void FindSumCombinations(const std::vector<int>& numbers, int targetSum, std::vector<int>& currentCombination,
                         std::vector<std::vector<int>>& results);

// Lays the letters out in bunches of the given sizes. `danceTable` is the full table; `patterns` the
// shuffled pattern table. `patternIndex` is left where planning left it.
std::vector<VideoLettersInfo> PlanBunches(const std::vector<std::string>& letters,
                                          const std::vector<int>& bunchSizes,
                                          const std::vector<LetterSpineAnimationInfo>& danceTable,
                                          const std::vector<BGPatternInfo>& patterns, int& patternIndex);

}  // namespace tovin
