// The worksheets tab, how soon a page opens large, and the tab standing open with the zoom popup over it.
#include "bench/bench.h"
#include "grownup/panel/grownup_panel.h"
#include "parents/worksheets/sheet_list.h"

namespace tovin {
namespace {

TOVIN_BENCH(worksheets) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  GrownupPanel::Open();
  bench.Until(GrownupPanel::kName);
  bench.TapWhenReady("Btn_Worksheets");
  bench.Wait(1.5f);
  bench.Draw();
  bench.TimeOnce("opening a page large", [&] {
    WorksheetList::OpenZoom(1);
    bench.Step();
    bench.Draw();
  });
  bench.Measure([&] { bench.Wait(10); });
}

}  // namespace
}  // namespace tovin
