// The family's shop with a full set of the maker's example tiles, and the panel's page that steps on by
// itself.
#include "bench/scenes/maker_data.h"

namespace tovin {

TOVIN_BENCH(parents_shop) {
  const TemporaryFolder folder;
  OpenWithMakerData(bench, folder, ExampleMakerData(folder), "opening the shop", "UIPrefab/ShopPopUp");
  bench.Measure([&] {
    bench.Wait(2);
    bench.TapWhenReady("Btn_Youtube");
    bench.Wait(2);
    bench.TapWhenReady("Btn_Books");
    bench.Wait(2);
  });
  bench.TapWhenReady("ShopPopUp/TopPanel/Safe/btnClose");
  bench.Until("MainScreen");
  bench.TapWhenReady("SettingButton");
  bench.AnswerGate();
  bench.Until("Setting_ScreenNew");
  bench.TapWhenReady("Btn_ParentApps");
  bench.TapWhenReady("Btn-Family");
  bench.Measure([&] { bench.Wait(21); });
}

}  // namespace tovin
