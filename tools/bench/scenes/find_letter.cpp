#include "bench/bench.h"

// The celebration of a found letter, and the walk to the next round.
TOVIN_BENCH(find_letter) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilInputAllowed();
  bench.Open("UIPrefab/FindLetter");
  bench.Wait(5);
  bench.Draw();
  for (const char* balloon : {"Letter_1", "Letter_2", "Letter_3", "Letter_4"}) {
    if (bench.TextOf(balloon) == bench.TextOf("txt_letter")) bench.Tap(balloon);
  }
  bench.Measure([&] {
    bench.Wait(10);
    bench.Tap("btnFindNext");
    bench.Wait(5);
  });
}
