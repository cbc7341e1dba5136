// The letter chooser from the home screen's button on, while a child flings its letters up and down.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr int kFlings = 3;

TOVIN_BENCH(letter_chooser) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("Box1");
  bench.Measure([&] {
    bench.Tap("Box1");
    bench.Until("LetterSelection");
    const Vec2 middle = bench.WindowSize() / 2;
    const Vec2 reach = {0, bench.WindowSize().y / 3};
    for (int fling = 0; fling < kFlings; ++fling) {
      bench.Drag(middle + reach, middle - reach, 0.2f);
      bench.Wait(1.5f);
      bench.Drag(middle - reach, middle + reach, 0.2f);
      bench.Wait(1.5f);
    }
  });
}

}  // namespace
}  // namespace tovin
