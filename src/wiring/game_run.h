#pragma once

#include <cstdint>
#include <optional>

#include "platform/session.h"

namespace tovin {

// One life of the game, from a clean slate to quitting. One may exist at a time. The real program and the
// playtest driver both make one, and then call StartGame.
class GameRun {
 public:
  // Throws std::runtime_error with a message for the user if the game cannot run.
  GameRun(const SessionOptions& options, std::uint32_t seed);
  ~GameRun();

 private:
  std::optional<PlatformSession> session_;
};

}  // namespace tovin
