// The video lesson as it opens: the bunches with the lion's greeting, the letters coming in and the friends
// dancing beside them, left to play by itself.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kMeasuredSeconds = 20;

TOVIN_BENCH(video_lesson) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("VideoButton");
  bench.Until("AutoMode");
  bench.Measure([&] { bench.Wait(kMeasuredSeconds); });
}

}  // namespace
}  // namespace tovin
