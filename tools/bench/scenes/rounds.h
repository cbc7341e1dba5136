// Two hundred rounds of a game against twenty: what the rounds leave behind in memory.
#pragma once

#include <functional>

#include "bench/bench.h"

namespace tovin {

// With the game open, plays `playRound` two hundred times, drawing now and then so that whatever a round
// shows is uploaded, and prints the memory after twenty rounds and after two hundred.
void PlayRounds(Bench& bench, const std::function<void()>& playRound);

}  // namespace tovin
