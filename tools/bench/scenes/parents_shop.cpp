// The family's shop with a full set of the maker's example tiles, and the panel's page that steps on by
// itself.
#include "bench/bench.h"
#include "bench/scenes/maker_data.h"
#include "platform/settings.h"

namespace tovin {

TOVIN_BENCH(parents_shop) {
  const TemporaryFolder folder;
  const std::string data = ExampleMakerData(folder);
  bench.options.returning = true;
  bench.options.locale = "en_US";
  bench.options.beforeStart = [&] { Settings().Read(data, folder.Path("maker.conf")); };
  bench.Start();
  bench.Until("MainScreen");
  bench.Draw();
  bench.TimeOnce("opening the shop", [&] {
    bench.Open("UIPrefeb/ShopPopUp");
    bench.Step();
    bench.Draw();
  });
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
