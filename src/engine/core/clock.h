#pragma once

#include <cstdint>

namespace tovin {

// The one source of time. Game time moves in equal steps and stands still while the game is paused.
class Clock {
 public:
  static constexpr int kStepsPerSecond = 60;
  static constexpr float kStep = 1.f / kStepsPerSecond;

  // Seconds of game time since the run began.
  static double Now() { return static_cast<double>(Frame()) / kStepsPerSecond; }
  static int64_t Frame();
  // The frame in which a wait of that length, begun now, is over: never this one.
  static int64_t FrameAfter(float seconds);
  static void Advance();

  // Seconds since 1970, from the system unless FixWallTime was called in this run.
  static double WallTime();
  // From here on wall time is this moment plus the game time that passes.
  static void FixWallTime(double secondsSince1970);
};

}  // namespace tovin
