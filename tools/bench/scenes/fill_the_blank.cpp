// Fill the blank from the home screen's button on: a child taps the balloons in turn until the right one.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr const char* kGame = "FillTheBlankMode";
constexpr int kRounds = 2;

TOVIN_BENCH(fill_the_blank) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FillTheBlankButton");
  bench.Measure([&] {
    bench.Tap("FillTheBlankButton");
    bench.Until(kGame);
    for (int round = 0; round < kRounds; ++round) {
      for (const char* balloon : {"balloon1", "balloon2", "balloon3", "balloon4"}) {
        bench.UntilPlayable();
        if (bench.IsTappable(balloon)) bench.Tap(balloon);
      }
      bench.PressNextAndUntilNextRound(kGame);
    }
    bench.Wait(2);
  });
}

}  // namespace
}  // namespace tovin
