/*
 * Times the curtain's first showing together with one draw, then measures the next
 * Curtain::kSeconds.
 */
#include "app/navigation/curtain.h"

#include "bench/bench.h"

namespace tovin {

TOVIN_BENCH(curtain) {
  bench.Start();
  bench.Wait(2);
  // Drawn before the timing, which then covers only the curtain's own draw.
  bench.Draw();
  bench.TimeOnce("first showing", [&] {
    Curtain::Show();
    bench.Draw();
  });
  bench.Measure([&] { bench.Wait(Curtain::kSeconds); });
}

}  // namespace tovin
