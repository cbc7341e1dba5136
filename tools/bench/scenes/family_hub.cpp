// The family's older hub with a full set of the maker's example apps, videos and shop, its two strips moving
// on by themselves.
#include "bench/scenes/maker_data.h"

namespace tovin {

TOVIN_BENCH(family_hub) {
  const TemporaryFolder folder;
  OpenWithMakerData(bench, folder,
                    ExampleMakerData(folder) + "address.shop = https://shop.example.com/shirts\n",
                    "opening the hub", "UIPrefab/TovinFriendsMainScreen");
  // Three moves of the apps and two of the shop's strip.
  bench.Measure([&] { bench.Wait(10.5f); });
}

}  // namespace tovin
