// The for-parents page over the home screen: its story fading in, two jumps to sections and the tips.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kJumpSeconds = 1.2f;

TOVIN_BENCH(for_parents) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("btnWhyFree");
  bench.Measure([&] {
    bench.Until("ForParents");
    bench.Wait(1);
    for (const char* dot : {"Dot5", "Dot2"}) {
      bench.TapWhenReady(dot);
      bench.Wait(kJumpSeconds);
    }
    bench.TapWhenReady("Btn_ForParents");
    bench.Wait(2);
  });
}

}  // namespace
}  // namespace tovin
