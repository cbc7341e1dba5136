// The family's older hub with a full set of the maker's example apps, videos and shop, its two strips moving
// on by themselves.
#include "bench/bench.h"
#include "bench/scenes/maker_data.h"
#include "platform/settings.h"

namespace tovin {

TOVIN_BENCH(family_hub) {
  const TemporaryFolder folder;
  const std::string data = ExampleMakerData(folder) + "address.shop = https://shop.example.com/shirts\n";
  bench.options.returning = true;
  bench.options.locale = "en_US";
  bench.options.beforeStart = [&] { Settings().Read(data, folder.Path("maker.conf")); };
  bench.Start();
  bench.Until("MainScreen");
  bench.Draw();
  bench.TimeOnce("opening the hub", [&] {
    bench.Open("UIPrefeb/TovinFriendsMainScreen");
    bench.Step();
    bench.Draw();
  });
  // Three moves of the apps and two of the shop's strip.
  bench.Measure([&] { bench.Wait(10.5f); });
}

}  // namespace tovin
