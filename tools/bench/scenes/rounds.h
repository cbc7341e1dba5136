// Two hundred rounds of a game against twenty: what the rounds leave behind in memory.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "bench/bench.h"

namespace tovin {

// With the game open, plays `playRound` two hundred times, drawing now and then so that whatever a round
// shows is uploaded, and prints the memory every twenty rounds.
void PlayRounds(Bench& bench, const std::function<void()>& playRound);
// Starts the game as a returning child, opens a game by tapping each of `taps` in turn from the home screen,
// and plays its rounds.
void MeasureRounds(Bench& bench, std::initializer_list<std::string_view> taps, const std::string& screen,
                   const std::function<void()>& playRound);

}  // namespace tovin
