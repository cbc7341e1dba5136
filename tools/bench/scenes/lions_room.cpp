#include "bench/bench.h"

// The lion's own room at its busiest: he juggles, then dances to the radio while its notes rise, and every
// toy of his room plays at once around him.
TOVIN_BENCH(lions_room) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("TovinRoomBtn");
  bench.Until("DovazEvadOrared");
  bench.UntilInputAllowed();
  bench.Measure([&] {
    bench.Tap("Balls");
    bench.Wait(4.5f);
    for (const char* toy : {"Room/Teddy", "Room/ChristmasTree", "Room/HangingLight", "Room/PenStand"})
      bench.Tap(toy);
    bench.Tap("Room/Radio");
    bench.Wait(5.5f);
  });
}
