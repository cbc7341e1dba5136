// The garden's egg singing the happy song with the rabbit, carried onto her by a finger, and then answering
// two touches: her songs and reactions show every drawing of her face and hands, and the sparkles.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kArrivalSeconds = 4;
constexpr float kOpeningSeconds = 8;
constexpr int kCarrySteps = 12;
// The happy song, a little over its five parts, then a dance and a dizzy spin.
constexpr float kSongSeconds = 13.5f;
constexpr float kReactionSeconds = 5.5f;

void CarryRabbitToEgg(Bench& bench) {
  const Vec2 window = bench.WindowSize();
  const Vec2 start = bench.CentreOf("Pella/Tummy");
  const Vec2 edge{window.x - 30, start.y};
  bench.Down(start);
  for (int step = 1; step <= kCarrySteps; ++step) bench.Move(Lerp(start, edge, float(step) / kCarrySteps));
  bench.Until([&] { return bench.RectOf(bench.Get("Egg")).Max().x < window.x * 0.8f; }, 20);
  const Vec2 egg = bench.CentreOf("Egg");
  for (int step = 1; step <= kCarrySteps; ++step) bench.Move(Lerp(edge, egg, float(step) / kCarrySteps));
  bench.Up();
}

TOVIN_BENCH(garden_egg) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("TovinRoomBtn");
  bench.Until("DovazEvadOrared");
  bench.Wait(kArrivalSeconds);
  bench.TapWhenReady("btnGarden");
  bench.Until("NewActivityCC");
  bench.Wait(kOpeningSeconds);
  bench.UntilTappable("Pella/Tummy");
  bench.Measure([&] {
    CarryRabbitToEgg(bench);
    bench.Wait(kSongSeconds);
    for (int touch = 0; touch < 2; ++touch) {
      bench.TapWhenReady("Egg");
      bench.Wait(kReactionSeconds);
    }
  });
}

}  // namespace
}  // namespace tovin
