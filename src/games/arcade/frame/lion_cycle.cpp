/*
 * Picks the lion's next animation from the one just finished: a matching reaction wins, and
 * anything else counts as an idle turn in the caller's counters.
 */
#include "games/arcade/frame/lion_cycle.h"

namespace tovin {
namespace {

const LionReaction* ReactionTo(const LionCycle& cycle, const LionCycleCounters& counters,
                               std::string_view finished) {
  for (const LionReaction& reaction : cycle.reactions) {
    if (reaction.finished != finished) continue;
    // With a firstCount of -1, the first idle turn raises the count to 0 and shuts this reaction
    // off.
    if (reaction.onlyBeforeFirstIdle && counters.IdleCount_Tv >= 0) continue;
    return &reaction;
  }
  return nullptr;
}

}  // namespace

std::string NextLionAnimation(const LionCycle& cycle, LionCycleCounters& counters,
                              std::string_view finished) {
  if (const LionReaction* reaction = ReactionTo(cycle, counters, finished)) {
    if (reaction->resetsIdleCount) counters.IdleCount_Tv = 0;
    return reaction->next;
  }
  // With limit 2, a lastIdle and specials A and B, counting from 0 gives idle, idle, lastIdle, A,
  // then idle, idle, lastIdle, B.
  const int count = ++counters.IdleCount_Tv;
  if (count <= cycle.limit) return cycle.idle;
  if (cycle.lastIdle && count == cycle.limit + 1) return cycle.lastIdle;
  counters.IdleCount_Tv = 0;
  if (cycle.specials.empty()) return cycle.idle;
  if (counters.idleAnimIndex_Tovin >= std::ssize(cycle.specials)) counters.idleAnimIndex_Tovin = 0;
  return cycle.specials[counters.idleAnimIndex_Tovin++];
}

}  // namespace tovin
