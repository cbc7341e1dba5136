// Choosing what a round of memory cards shows.
#pragma once

#include "games/common/letters.h"

namespace tovin {

inline constexpr int kMemoryPairs = 3;

// Three letters of the pool, each twice, in the order of the cards. Neither they nor either row of three
// spell a filtered word.
Letters GenerateRandomThreeWords(Letters pool);

}  // namespace tovin
