#pragma once

#include <algorithm>

#include "engine/core/clock.h"

namespace tovin {

// Turns the passing of real time into 60 steps a second, whatever the display's rate. Times are seconds.
class FramePacer {
 public:
  static constexpr double kStepSeconds = 1.0 / Clock::kStepsPerSecond;
  // After a longer hitch the lost time is given up, not raced through.
  static constexpr int kMostStepsAtOnce = 5;

  void Restart(double now) { nextStepAt_ = now; }
  // Until the steps for the next frame are due: `stride` of them.
  double SecondsToNextStep(double now) const { return nextStepAt_ + (stride_ - 1) * kStepSeconds - now; }

  // Steps then come `stride` at a time, for a frame drawn less often than the game steps.
  void SetStride(int stride) { stride_ = std::clamp(stride, 1, kMostStepsAtOnce); }

  int TakeSteps(double now) {
    if (SecondsToNextStep(now) > kSlackSeconds) return 0;
    int steps = 0;
    for (; nextStepAt_ <= now + kSlackSeconds && steps < kMostStepsAtOnce; ++steps)
      nextStepAt_ += kStepSeconds;
    if (nextStepAt_ < now) nextStepAt_ = now + kStepSeconds;
    return steps;
  }

  // The steps to play for those that are due, at another speed. Fractions are carried over.
  int Scaled(int steps, float timeScale) {
    owed_ += steps * timeScale;
    const int whole = static_cast<int>(owed_);
    owed_ -= whole;
    return whole;
  }

 private:
  // A 60 Hz display that wakes us a moment early still gets its one step.
  static constexpr double kSlackSeconds = 0.002;

  double nextStepAt_ = 0;
  int stride_ = 1;
  float owed_ = 0;
};

}  // namespace tovin
