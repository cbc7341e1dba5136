// The family room at its busiest: the lion introducing his family while the cat idles, then the furniture
// tapped one piece after another while the family takes turns.
#include "bench/bench.h"
#include "playroom/screen/rooms_screen.h"

namespace tovin {
namespace {

constexpr float kIntroSeconds = 20;
constexpr float kBetweenTaps = 1.4f;

TOVIN_BENCH(family_room) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("TovinRoomBtn");
  bench.Until(RoomsScreen::kScreenName);
  bench.Measure([&] {
    bench.TapWhenReady("TovinRoomBottompanel/btnFamily");
    bench.Wait(kIntroSeconds);
    for (const char* piece :
         {"FamilyPanel/Lamp", "FamilyPanel/Sofa", "FamilyPanel/Clock", "FamilyPanel/Plant",
          "FamilyPanel/GiftBox", "FamilyPanel/Cat", "FamilyPanel/Window/FlowerPot"}) {
      bench.TapWhenReady(piece);
      bench.Wait(kBetweenTaps);
    }
  });
}

}  // namespace
}  // namespace tovin
