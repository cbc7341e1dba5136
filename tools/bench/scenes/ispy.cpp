// I-spy from the home screen's button on: a child taps every picture on the board, then Next, and plays the
// next letter's board to its end. The board rests idle between taps.
#include "bench/bench.h"
#include "engine/ui/button.h"

namespace tovin {
namespace {

constexpr float kBetweenTaps = 1.2f;
constexpr int kRounds = 2;

TOVIN_BENCH(ispy) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("ISpyButton");
    bench.Until("ISpyMode");
    for (int round = 0; round < kRounds; ++round) {
      bench.Until([&] { return bench.Get("MainBoard/Pictures").ChildCount() >= 3; });
      bench.Wait(1);
      for (const Ref<Button>& picture : bench.Get("MainBoard/Pictures").GetAllInChildren<Button>()) {
        bench.UntilInputAllowed();
        if (picture && picture->IsUsable()) bench.Tap(picture->Self());
        bench.Wait(kBetweenTaps);
      }
      bench.TapWhenReady("btnFindNext");
      bench.Wait(4);
    }
  });
}

}  // namespace
}  // namespace tovin
