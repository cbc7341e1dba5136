// What two hundred rounds of a game, with their rewards, leave behind in memory, against twenty.
#include <fmt/core.h>

#include "bench/bench.h"

namespace tovin {
namespace {

constexpr const char* kGame = "FillTheBlankMode";
constexpr int kFewRounds = 20;
constexpr int kManyRounds = 200;
constexpr int kFramesPerDrawing = 30;  // Enough pictures to upload whatever a round shows, at little cost.

void PlayRound(Bench& bench) {
  for (const char* balloon : {"balloon1", "balloon2", "balloon3", "balloon4"}) {
    bench.UntilPlayable();
    if (bench.IsTappable(balloon)) bench.Tap(balloon);
  }
  bench.PressNextAndUntilNextRound(kGame);
}

TOVIN_BENCH(rounds) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("Box7");
  bench.Until(kGame);
  int frames = 0;
  bench.OnEachFrame([&] {
    if (++frames % kFramesPerDrawing == 0) bench.Draw();
  });
  for (int round = 1; round <= kManyRounds; ++round) {
    PlayRound(bench);
    if (round == kFewRounds || round == kManyRounds) bench.PrintMemory(fmt::format("after {} rounds", round));
  }
  bench.OnEachFrame({});
}

}  // namespace
}  // namespace tovin
