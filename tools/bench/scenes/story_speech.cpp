// The story told aloud: a speech playing while its pages stand, and the pages turning by themselves.
#include "bench/bench.h"

namespace tovin {
namespace {

TOVIN_BENCH(story_speech) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  bench.TimeOnce("opening the story", [&] {
    bench.Open("UIPrefab/Ourstory_Speech");
    bench.Step();
    bench.Draw();
  });
  bench.TapWhenReady("Sound_3");
  bench.Measure([&] { bench.Wait(12); });
}

}  // namespace
}  // namespace tovin
