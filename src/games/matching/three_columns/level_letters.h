// Which letters and pictures a level of the three-column game shows.
#pragma once

#include "games/common/letters.h"

namespace tovin {

inline constexpr size_t kLevelLetters = 3;
// A language's first visit begins with this many levels in alphabetical order.
inline constexpr int kFixedLevels = 3;

// Scripts without case have no column of small letters, whether they list their letters once or as both
// forms.
bool HasSmallLetters();
// The capitals that have pictures; the English ones if the language has too few.
Letters PicturedLetters();
// The letters of a fixed level (from 0) or, after those, three that are not in `used`, to which they are
// added. None if the pool is too small.
Letters ChooseLevelLetters(const Letters& pool, int level, Letters& used);

// The id of one of the letter's words; empty if it has none.
std::string GetRandomObject(std::string_view letter);
// From the gameplay language's pack, or else the English one.
Sprite ObjectPicture(const std::string& objectName);

}  // namespace tovin
