// What the action games say to encourage and to praise.
#pragma once

#include <span>

namespace tovin {

enum class MotivationLine { Letter, BelieveInYou, YouCanDoIt };

// The idle motivation's alternation, under the counters' names that the screens use: from fresh, the letter,
// "i_believe_in_you", the letter, "you_can_do_it", and round again.
struct MotivationCounters {
  int showIntroCount = 0;
  int LionMotivation = 0;

  MotivationLine Next();
};

// The praise clip's name for a number from 0 to 3.
inline constexpr const char* kDefaultPraise[] = {"great", "perfect", "amazing", "fantastic"};
const char* PraiseFor(int number, std::span<const char* const> mapping = {});

}  // namespace tovin
