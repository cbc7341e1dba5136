/*
 * Counts game steps and derives waits and wall time from that count, which starts again with each
 * run.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/core/run.h"

namespace tovin {
namespace {

int64_t& frame = PerRun<int64_t>();
std::optional<double>& wallTimeAtStart = PerRun<std::optional<double>>();

}  // namespace

int64_t Clock::Frame() { return frame; }
void Clock::Advance() { ++frame; }

int64_t Clock::FrameAfter(float seconds) {
  // 0.1f is a hair over six steps, and must not round up to seven.
  constexpr double kTolerance = 0.01;
  // Keeps the cast within int64_t even for an infinite wait.
  constexpr double kMostSteps = 1e12;
  const double steps = std::ceil(static_cast<double>(seconds) * kStepsPerSecond - kTolerance);
  return frame + (steps > 1 ? static_cast<int64_t>(std::min(steps, kMostSteps)) : 1);
}

double Clock::WallTime() {
  if (wallTimeAtStart) return *wallTimeAtStart + Now();
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Stores an offset, not the moment itself: fixing 1000 at game time 5 keeps 995, so at game time 8
// WallTime() gives 1003.
void Clock::FixWallTime(double secondsSince1970) { wallTimeAtStart = secondsSince1970 - Now(); }

}  // namespace tovin
