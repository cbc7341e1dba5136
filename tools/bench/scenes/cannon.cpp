#include "bench/bench.h"
#include "engine/scene/object.h"
#include "profiles/user_data_manager.h"

constexpr float kSkyFillsSeconds = 13;
constexpr float kBusySeconds = 12;
constexpr float kShotGap = 0.4f;

// The way in from the fun-modes popup, then the sky at its fullest while a child fires as fast as she can.
TOVIN_BENCH(cannon) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("FunModesButton");
  tovin::UserDataManager::SetPrefsValue("IsCannonModeHelp", "1");
  bench.Measure([&] {
    bench.Tap("FunModesButton");
    bench.TapWhenReady("CannonButton");
    bench.Until("CannonMode");
    bench.Wait(kSkyFillsSeconds);
  });
  const tovin::Vec2 size = bench.WindowSize();
  bench.Measure([&] {
    for (float t = 0; t < kBusySeconds; t += kShotGap) {
      const float sweep = t / kBusySeconds;
      bench.Down({size.x * (0.45f + 0.5f * sweep), size.y * (0.2f + 0.4f * sweep)});
      bench.Up();
      bench.Wait(kShotGap);
    }
  });
}
