// About a thousand particles in flight.
#include "bench/bench.h"
#include "engine/scene/templates.h"

namespace tovin {
namespace {

TOVIN_BENCH(particles) {
  constexpr int kShowers = 4;
  bench.Start();
  for (int i = 0; i < kShowers; ++i) Instantiate("Effects/ConfettiRain", nullptr);
  bench.Wait(4);
  bench.Measure([&] { bench.Wait(4); });
}

}  // namespace
}  // namespace tovin
