// The friends room's three dances, danced by all four together, one after another in turn.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tovin {

struct DanceSet {
  std::string_view start;
  std::vector<std::string_view> following;
  std::string_view closing;
};

// 1 the hip move, 2 the legs-up penguin, 3 the jump dance.
const DanceSet& DanceSetFor(int number);
// The set after this one: 1, 2, 3 and round again.
constexpr int NextDanceNumber(int number) { return number % 3 + 1; }
// The penguin is called with "Let's dance together"; the others with "Hey friends, let's dance".
constexpr bool CallsToDanceTogether(int number) { return number == 2; }

}  // namespace tovin
