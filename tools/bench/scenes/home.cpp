// The home screen: how soon it is there, and while the lion greets and the rabbit rolls by.
#include "bench/bench.h"

namespace tovin {
namespace {

TOVIN_BENCH(home) {
  bench.options.returning = true;
  bench.TimeOnce("from starting, without the intro, to the home screen drawn", [&] {
    bench.Start();
    bench.Draw();
  });
  bench.Measure([&] { bench.Wait(24); });
}

}  // namespace
}  // namespace tovin
