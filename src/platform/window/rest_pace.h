#pragma once

namespace tovin {

// Left alone, the game draws a frame for every few steps, the fewer the longer it is left: what moves on a
// screen at rest, a sway or a blink, looks much the same at that rate, and the driver does a fraction of the
// work. Ten seconds without a touch and nobody is playing: a frame for every four steps, as many as a
// cartoon draws, still shows the lion breathing and the butterfly wandering smoothly. Input, a finger held
// down or a video playing brings back a frame for every step at once: that is the window's to know.
inline int StepsPerFrameAlone(double secondsSinceInput) {
  constexpr struct {
    double afterSeconds;
    int stepsPerFrame;
  } kRates[] = {{10, 4}, {2, 2}};
  for (const auto& rate : kRates) {
    if (secondsSinceInput > rate.afterSeconds) return rate.stepsPerFrame;
  }
  return 1;
}

}  // namespace tovin
