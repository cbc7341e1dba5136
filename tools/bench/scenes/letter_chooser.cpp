// The letter chooser from the home screen's button on, while a child flings its letters up and down, and the
// vehicle tracing that a tapped letter opens.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr int kFlings = 3;

TOVIN_BENCH(letter_chooser) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunTraceButton");
  bench.Measure([&] {
    bench.Tap("FunTraceButton");
    bench.Until("LetterSelection");
    for (int fling = 0; fling < kFlings; ++fling) {
      bench.Fling(1);
      bench.Fling(-1);
    }
  });
  bench.Measure([&] {
    bench.TapWhenReady("B");
    bench.Until("FunTracingMode");
    bench.Wait(3);
  });
}

}  // namespace
}  // namespace tovin
