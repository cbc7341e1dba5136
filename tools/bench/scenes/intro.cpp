// Both start-up shows, from the first frame until the logo has grown.
#include "app/launch/intro_show.h"
#include "bench/bench.h"
#include "engine/scene/scene.h"

namespace tovin {
namespace {

void PlayShow(Bench& bench, int show) {
  bench.options.intro = true;
  bench.Start();
  Scene::FindComponent<IntroShow>()->videoId = show;
  bench.Measure([&] { bench.Wait(9.8f); });
}

TOVIN_BENCH(intro_morning) { PlayShow(bench, 1); }
TOVIN_BENCH(intro_train) { PlayShow(bench, 2); }

}  // namespace
}  // namespace tovin
