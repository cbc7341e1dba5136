// The grid of the maker's apps with a full set of the example tiles, opened over the home screen.
#include "bench/scenes/maker_data.h"

namespace tovin {

TOVIN_BENCH(more_apps) {
  const TemporaryFolder folder;
  OpenWithMakerData(bench, folder, ExampleMakerData(folder), "opening the apps",
                    "UIPrefab/MoreAppsMainScreen");
  bench.Measure([&] { bench.Wait(4); });
}

}  // namespace tovin
