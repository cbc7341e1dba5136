#include "bench/bench.h"
#include "playroom/screen/rooms_screen.h"

// The lion's own room at its busiest: he juggles, the hanging star swings, and he dances to the radio while
// its notes rise.
TOVIN_BENCH(lions_room) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("TovinRoomBtn");
  bench.Until(tovin::RoomsScreen::kScreenName);
  bench.UntilInputAllowed();
  bench.Measure([&] {
    bench.Tap("Balls");
    bench.Wait(4);
    bench.Tap("Room/HangingLight");
    bench.Wait(3.1f);
    bench.Tap("Room/Radio");
    bench.Wait(5.5f);
  });
}
