#include "bench/bench.h"
#include "games/arcade/submarine/submarine_mode.h"

constexpr float kChoiceSeconds = 1.5f;
constexpr float kIntroSeconds = 10;
constexpr float kLegSeconds = 6;
constexpr int kLegs = 4;

// The way in through the choice of submarine, and then the sea scrolling under a held finger, one way and
// back, with the submarine rising and sinking through the bubbles.
TOVIN_BENCH(submarine) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("SubmarineButton");
    bench.Until("SubmarineSelectionPanel");
    bench.Wait(kChoiceSeconds);
  });
  bench.Measure([&] {
    bench.TapWhenReady("btnOk");
    bench.Wait(kIntroSeconds);
  });
  const tovin::Vec2 window = bench.WindowSize();
  bench.Measure([&] {
    for (int leg = 0; leg < kLegs; ++leg) {
      const float side = leg % 2 ? 0.1f : 0.9f;
      bench.Down({window.x * side, window.y * 0.3f});
      for (float held = 0; held < kLegSeconds; held += 1) {
        bench.Move({window.x * side, window.y * (held / kLegSeconds * 0.6f + 0.2f)});
        bench.Wait(1);
      }
      bench.Up();
    }
  });
}
