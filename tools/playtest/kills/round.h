// One round: the game plays on a data folder and is killed, then starts again on it, and the folder is
// compared with what it held before.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tovin::kills {

struct Round {
  std::string playtest;     // The scripted player.
  std::string folder;       // The data folder, kept from round to round.
  std::string playScript;   // What the game plays until it is killed.
  std::string checkScript;  // What the game must do when it starts again.
  std::string log;          // Both runs' output, as a stem of file names.
  uint64_t seed = 0;
  bool duringSave = false;  // Kill it the moment a picture's save has begun, rather than at any moment.
  double seconds = 0;       // The kill lands within this long of the start.
};

struct Outcome {
  bool killed = false;    // The game was still playing when the kill came.
  double killedAt = 0;    // Seconds after the start.
  std::string saving;     // The picture whose save the kill was aimed at.
  bool cutShort = false;  // Its temporary file was still there: the kill landed within the save.
  std::vector<std::string> losses;
};

Outcome PlayAndKill(const Round& round);

}  // namespace tovin::kills
