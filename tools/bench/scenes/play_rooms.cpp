// The play rooms at their busiest for the core: the lion walking across from the family's room to the
// friends', with the three rooms sliding by under him.
#include "bench/bench.h"
#include "playroom/screen/rooms_screen.h"

namespace tovin {
namespace {

constexpr float kWalkAcrossSeconds = 8;

TOVIN_BENCH(play_rooms) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("TovinRoomBtn");
  bench.Until(RoomsScreen::kScreenName);
  bench.TapWhenReady("TovinRoomBottompanel/btnFamily");
  bench.Wait(6);
  bench.Measure([&] {
    bench.TapWhenReady("FamilyRoomBottompanel/btnFriends");
    bench.Wait(kWalkAcrossSeconds);
  });
}

}  // namespace
}  // namespace tovin
