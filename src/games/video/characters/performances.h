#pragma once

#include <optional>
#include <string_view>

namespace tovin {

// How a friend crosses the screen in one of its walks or dances, while the background pattern slides the
// other way. A walk is one straight move over all its plays; a stepping dance moves in six short steps.
struct Performance {
  enum class Start { LeftX, RightX, LeftAnchor, RightAnchor, StepsStart };
  enum class Path { ToRightX, ToLeftX, Steps };

  Start start;
  Path path;
  bool mirrored = false;
  // Seconds of one play; the walk takes as many plays as the performance repeats.
  float playSeconds = 0;
  float patternTo = 0;  // Where the pattern ends up, for a walk.
  int repeats = 1;
  bool logsArrival = false;
};

// The stepping dances: six steps of 0.5 s, each 0.5 s after the last ended, from a place left of the middle.
inline constexpr float kStepsStartX = -171.5f;
inline constexpr float kStep = 57.16f;
inline constexpr int kStepCount = 6;
inline constexpr float kStepSeconds = 0.5f;
// Friends walk and dance this far above their anchor line.
inline constexpr float kStageY = 20;

// The letter animations that need a place of their own: the hula hoop reaches wide, and the popping dances
// bring the twelve bubbles.
bool IsHoopDance(std::string_view animation);
bool IsBubblePopDance(std::string_view animation);

// None for an animation that neither walks nor dances across: it plays where the friend stands.
std::optional<Performance> PerformanceOf(std::string_view animation);

}  // namespace tovin
