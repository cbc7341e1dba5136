// The lion's idle cycle of the action games: what he plays when an animation of his has finished.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tovin {

// What follows a finished lion animation, when it is not an idle turn.
struct LionReaction {
  const char* finished;
  const char* next;
  bool resetsIdleCount = false;
  bool onlyBeforeFirstIdle = false;  // Only while the count is still at its start below 0.
};

// `idle` until `limit` turns have passed, then `lastIdle` once if there is one, then the next of `specials`.
struct LionCycle {
  const char* idle = "Idle";
  int limit = 0;
  std::span<const LionReaction> reactions = {};
  std::span<const char* const> specials = {};
  const char* lastIdle = nullptr;
  int firstCount = 0;  // Below 0 while the greeting has not been followed by an idle turn.
};

// The cycle's counters, under the names that the screens use.
struct LionCycleCounters {
  int IdleCount_Tv = 0;
  int idleAnimIndex_Tovin = 0;
};

// The animation to play after `finished`; empty for none. Moves the counters on.
std::string NextLionAnimation(const LionCycle& cycle, LionCycleCounters& counters, std::string_view finished);

}  // namespace tovin
