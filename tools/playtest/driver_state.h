#pragma once

#include <map>
#include <optional>

#include "engine/core/clock.h"
#include "platform/folders.h"
#include "playtest/driver.h"
#include "wiring/game_run.h"
#include "wiring/probe.h"

namespace tovin {

inline int FramesIn(float seconds) { return std::lround(std::fmin(seconds, 1e7f) * Clock::kStepsPerSecond); }

// Turns the driver's pixels, y from the top, into the engine's, y from the bottom, and back.
Vec2 FlipY(Vec2 point);
// Where a finger would reach the object. Throws DriverError if it is hidden or covered.
Vec2 PointToTap(Object& object);

struct Driver::State {
  std::optional<TemporaryFolder> temporaryData;
  std::optional<GameRun> run;
  GameProbe probe;
  long frames = 0;
  bool paused = false;
  std::map<int, Vec2> fingers;
  std::vector<std::string> heard;
  std::vector<std::string> faults;
  std::function<void()> observer;

  void RequireRunning() const {
    if (!run) throw DriverError("the game has not been started");
  }
  // Takes over what the engine has recorded, which a restart would clear.
  void Collect();
};

}  // namespace tovin
