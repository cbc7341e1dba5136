#pragma once

#include "engine/core/clock.h"

namespace tovin {

// Turns the passing of real time into 60 steps a second, whatever the display's rate. Times are seconds.
class FramePacer {
 public:
  static constexpr double kStepSeconds = 1.0 / Clock::kStepsPerSecond;
  // After a longer hitch the lost time is given up, not raced through.
  static constexpr int kMostStepsAtOnce = 5;

  void Restart(double now) { nextStepAt_ = now; }
  double SecondsToNextStep(double now) const { return nextStepAt_ - now; }

  int TakeSteps(double now) {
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
  float owed_ = 0;
};

}  // namespace tovin
