// Match the letter from the home screen's button on: a child draws from every capital to every small letter.
#include "bench/bench.h"

namespace tovin {
namespace {

TOVIN_BENCH(match_letter) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("MatchLetterButton");
  bench.Measure([&] {
    bench.Tap("MatchLetterButton");
    bench.Until("MatchLetter");
    for (const char* top : {"LetterU_1", "LetterU_2", "LetterU_3"}) {
      for (const char* bottom : {"LetterL_1", "LetterL_2", "LetterL_3"}) {
        bench.UntilPlayable();
        bench.Drag(bench.CentreOf(top), bench.CentreOf(bottom));
      }
    }
    bench.PressNextAndUntilNextRound("MatchLetter");
    bench.Wait(2);
  });
}

}  // namespace
}  // namespace tovin
