/*
 * Chooses encouragement by counter parity and praise by a number clamped into the mapping.
 */
#include "games/arcade/frame/motivation.h"

#include <algorithm>

namespace tovin {

MotivationLine MotivationCounters::Next() {
  MotivationLine line = MotivationLine::Letter;
  if (++showIntroCount % 2 == 0)
    line = ++LionMotivation % 2 == 0 ? MotivationLine::BelieveInYou : MotivationLine::YouCanDoIt;
  // Letter turns add one and encouragements two, so the parity tested above alternates: 2 gives
  // BelieveInYou, 5 YouCanDoIt, 8 BelieveInYou.
  ++LionMotivation;
  return line;
}

const char* PraiseFor(int number, std::span<const char* const> mapping) {
  if (mapping.empty()) mapping = kDefaultPraise;
  return mapping[std::clamp(number, 0, static_cast<int>(mapping.size()) - 1)];
}

}  // namespace tovin
