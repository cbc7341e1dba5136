// The garden's decor at its busiest: the far end of the garden swept back and forth while its trees, bush and
// bird house are tapped in turn, so that leaves, snow and sparkles fly over the scrolling scenery.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kArrivalSeconds = 4;
constexpr int kToTheEnd = 6;
constexpr float kSweepSeconds = 0.4f;
constexpr float kGlideSeconds = 0.6f;
constexpr int kRounds = 3;
constexpr const char* kDecor[] = {"FrontTree", "Bushes", "ThemeTree", "BirdHouse", "Leaf"};

TOVIN_BENCH(garden_decor) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("TovinRoomBtn");
  bench.Until("DovazEvadOrared");
  bench.Wait(kArrivalSeconds);
  bench.TapWhenReady("btnGarden");
  bench.Until("NewActivityCC");
  const Vec2 size = bench.WindowSize();
  const Vec2 right{size.x * 0.8f, size.y * 0.1f};
  const Vec2 left{size.x * 0.2f, size.y * 0.1f};
  for (int sweep = 0; sweep < kToTheEnd; ++sweep) {
    bench.Drag(right, left, kSweepSeconds);
    bench.Wait(kGlideSeconds);
  }
  bench.Measure([&] {
    for (int round = 0; round < kRounds; ++round) {
      for (const char* decor : kDecor) {
        if (bench.IsTappable(decor)) bench.Tap(decor);
        bench.Wait(0.3f);
      }
      bench.Drag(left, {size.x * 0.5f, size.y * 0.1f}, kSweepSeconds);
      bench.Wait(kGlideSeconds);
      bench.Drag({size.x * 0.5f, size.y * 0.1f}, left, kSweepSeconds);
      bench.Wait(kGlideSeconds);
    }
  });
}

}  // namespace
}  // namespace tovin
