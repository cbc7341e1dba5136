// Recognise letters from the home screen's button on: the question letter lands, and five letters fly across
// the lake while the child now and then taps one and the frog answers.
#include "bench/bench.h"
#include "engine/scene/object.h"

namespace tovin {
namespace {

constexpr float kBetweenTaps = 3;
constexpr int kTaps = 8;

TOVIN_BENCH(recognise_letters) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("RecogniseLetterButton");
    bench.Until("RecogniseLetterMode_GamePlay");
    bench.Until([&] { return bench.Get("Letters").ChildCount() >= 5; });
    for (int tap = 0; tap < kTaps; ++tap) {
      if (bench.Get("Letters").ChildCount() > 0) bench.Tap(bench.Get("Letters").Child(0));
      bench.Wait(kBetweenTaps);
    }
  });
}

}  // namespace
}  // namespace tovin
