// Capitals, small letters and objects from the home screen's button on: a child draws from every letter to
// every picture.
#include "bench/bench.h"
#include "games/matching/three_columns/three_columns_mode.h"

namespace tovin {
namespace {

TOVIN_BENCH(three_columns) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("UppercaseLowercaseAndObjectsButton");
    bench.Until(ThreeColumnsMode::kName);
    for (const char* letter : {"Left1", "Left2", "Left3", "Right1", "Right2", "Right3"}) {
      for (const char* picture : {"Middle1", "Middle2", "Middle3"}) {
        bench.UntilPlayable();
        if (bench.IsVisible(letter)) bench.Drag(bench.CentreOf(letter), bench.CentreOf(picture));
      }
    }
    bench.Wait(4);
  });
}

}  // namespace
}  // namespace tovin
