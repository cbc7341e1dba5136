#include "bench/bench.h"
#include "home/flow/between_rounds_walk.h"
#include "rewards/reward_screen.h"

// The whole party: confetti, four friends dancing, and every balloon popped at once.
TOVIN_BENCH(good_job) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilInputAllowed();
  bench.Get("MainScreen").SetActive(false);
  tovin::BetweenRoundsWalk::Spawn();
  bench.Wait(4);
  bench.Open("UIPrefab/GoodJob");
  bench.Draw();
  tovin::RewardScreen::BeginShow(bench.Get("GoodJob"));
  bench.Measure([&] {
    bench.Wait(10);
    bench.Tap("panel_Next/btnNext");
    bench.Wait(6);
  });
}
