// A first launch: the offer of a language, then the welcome pages turned one by one and closed.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kOfferSeconds = 4;
constexpr float kPageSeconds = 2;

TOVIN_BENCH(welcome) {
  bench.Start();
  bench.Measure([&] { bench.Wait(kOfferSeconds); });
  bench.TapWhenReady("btnContinue");
  bench.Until("OnBoardingHelpPopup");
  bench.Measure([&] {
    for (int page = 1; page < 3; ++page) {
      bench.Wait(kPageSeconds);
      bench.TapWhenReady("btnNext");
    }
    bench.Wait(kPageSeconds);
    bench.TapWhenReady("btnClose");
    bench.Until("MainScreen");
  });
}

}  // namespace
}  // namespace tovin
