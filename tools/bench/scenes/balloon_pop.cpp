#include "bench/bench.h"
#include "engine/scene/object.h"
#include "games/finding/balloon_pop/balloon_launcher.h"

constexpr float kFirstBalloonsSeconds = 4;

// The way in, and a whole round of confetti balloons under the fingers of a child who slaps everything, and
// its end board.
TOVIN_BENCH(balloon_pop) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("BalloonPopButton");
  bench.Measure([&] {
    bench.Tap("BalloonPopButton");
    bench.Until("BalloonMode");
    bench.Wait(kFirstBalloonsSeconds);
  });
  tovin::Object& sky = bench.Get("BalloonContainer");
  tovin::BalloonSkins& skins = sky.Get<tovin::BalloonLauncher>()->skins;
  while (skins.IsBubble()) skins.loadBalloonsBasedonSelection();
  bench.Draw();
  bench.Measure([&] {
    while (!bench.IsVisible("FinalScreen")) {
      bench.Wait(1.5f);
      for (const auto& balloon : sky.Children()) {
        if (balloon && std::abs(balloon->LocalPosition().y) < 300) bench.Tap(bench.RectOf(*balloon).Centre());
      }
    }
    bench.Wait(6);
  });
}
