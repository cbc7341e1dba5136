// Picture bingo from the home screen's button on: a child taps every picture on the card in turn.
#include "bench/bench.h"
#include "engine/ui/button.h"

namespace tovin {
namespace {

constexpr float kBetweenTaps = 0.8f;

TOVIN_BENCH(bingo) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("BingoButton");
    bench.Until("BingoMode");
    for (const Ref<Button>& cell : bench.Get("Cards").GetAllInChildren<Button>()) {
      bench.UntilPlayable();
      if (cell && cell->IsUsable()) bench.Tap(cell->Self());
      bench.Wait(kBetweenTaps);
    }
    bench.Wait(4);
  });
}

}  // namespace
}  // namespace tovin
