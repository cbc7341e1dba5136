// What two hundred rounds of a game, with their rewards, leave behind in memory, against twenty.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bench/bench.h"

namespace tovin {

// Starts the game as a returning child, has `open` bring up the game, then plays `playRound` two hundred
// times, printing the memory the process holds every twenty rounds.
void MeasureRounds(Bench& bench, const std::function<void()>& open, const std::function<void()>& playRound);
// Opens a game by tapping each of `taps` in turn from the home screen, and plays its rounds.
void MeasureRounds(Bench& bench, std::initializer_list<std::string_view> taps, const std::string& screen,
                   const std::function<void()>& playRound);

}  // namespace tovin
