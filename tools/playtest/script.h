#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playtest/monkey.h"

namespace tovin {

// Carries out the playtest commands of docs/playtest.md on a running game.
class Script {
 public:
  explicit Script(Driver& driver);

  // Returns the answer, one line of JSON; nothing for a blank line or a comment.
  std::string Run(std::string_view line);
  // No command has failed and no fault has been answered.
  bool Passed() const { return passed_; }

 private:
  // What the game has asked to open, share or print since the last answer.
  std::vector<std::string> TakeOutward();

  Driver& driver_;
  Monkey monkey_;
  bool passed_ = true;
  size_t outwardSeen_ = 0;
};

}  // namespace tovin
