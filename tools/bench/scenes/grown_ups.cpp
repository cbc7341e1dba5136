// The grown-ups' panel: how soon it takes the home screen's place, and while the parents wave beside it.
#include "bench/bench.h"
#include "grownup/panel/grownup_panel.h"

namespace tovin {
namespace {

TOVIN_BENCH(grown_ups) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  bench.Draw();
  bench.TimeOnce("opening the panel", [&] {
    GrownupPanel::Open();
    bench.Step();
    bench.Draw();
  });
  bench.Measure([&] { bench.Wait(10); });
}

}  // namespace
}  // namespace tovin
