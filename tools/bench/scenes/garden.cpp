// The toy garden at its busiest for the core: the child sweeping the wide garden from end to end and back, so
// that every stretch of its scenery comes into view, then carrying the lion along the edge, which scrolls the
// garden under him, and flinging the rabbit onto a floor.
#include "bench/bench.h"
#include "garden/characters/tovin_drag_control.h"

namespace tovin {
namespace {

constexpr float kArrivalSeconds = 4;
constexpr int kSweeps = 6;
constexpr float kSweepSeconds = 0.4f;
constexpr float kGlideSeconds = 0.6f;
// The garden's stretches are rasterised ahead as it opens, and the scroll is held while the lion runs in and
// greets.
constexpr float kOpeningSeconds = 8;
constexpr float kCarrySeconds = 3, kFlingSeconds = 0.2f, kLandingSeconds = 1.5f;

TOVIN_BENCH(garden) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("TovinRoomBtn");
  bench.Until("DovazEvadOrared");
  bench.Wait(kArrivalSeconds);
  bench.TapWhenReady("btnGarden");
  bench.Until("NewActivityCC");
  bench.Wait(kOpeningSeconds);
  // The lion's entrance holds the scroll until he is in.
  bench.Until([] {
    return TovinDragControl::Instance && TovinDragControl::Instance->IsCharacterIdleOrIdleWalking();
  });
  const Vec2 size = bench.WindowSize();
  // Across the sky, clear of the characters and the toys.
  const Vec2 right{size.x * 0.8f, size.y * 0.2f};
  const Vec2 left{size.x * 0.2f, size.y * 0.2f};
  bench.Measure([&] {
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
      const bool onward = sweep < kSweeps / 2;
      bench.Drag(onward ? right : left, onward ? left : right, kSweepSeconds);
      bench.Wait(kGlideSeconds);
    }
    const Vec2 lion = bench.CentreOf("Tovin/Tummy");
    bench.DragAlong(
        {lion, {size.x * 0.97f, lion.y - size.y * 0.1f}, {size.x * 0.97f, lion.y - size.y * 0.12f}},
        kCarrySeconds);
    bench.Wait(kGlideSeconds);
    const Vec2 rabbit = bench.CentreOf("Pella/Tummy");
    bench.DragAlong(
        {rabbit, rabbit - Vec2(size.x * 0.05f, size.y * 0.05f), rabbit - Vec2(size.x * 0.2f, size.y * 0.3f)},
        kFlingSeconds);
    bench.Wait(kLandingSeconds);
  });
}

}  // namespace
}  // namespace tovin
