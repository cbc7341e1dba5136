// The video lesson's letters one by one, moved on past the bunches: the cards of C and D coming in and
// sliding, then the lion walking across while the whole pattern slides under him.
#include "bench/bench.h"
#include "games/video/phase_one/auto_mode_main_content.h"
#include "games/video/screen/auto_mode.h"

namespace tovin {
namespace {

constexpr float kPatienceSeconds = 40;
constexpr float kMeasuredSeconds = 20;

TOVIN_BENCH(video_letters) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("VideoButton");
  bench.Until("AutoMode");
  AutoMode::Instance->SetupUIAsPerModeType();
  bench.Until(
      [] { return AutoMode::Instance->objContent && AutoMode::Instance->objContent->CurrentLetter() == "C"; },
      kPatienceSeconds);
  bench.Measure([&] { bench.Wait(kMeasuredSeconds); });
}

}  // namespace
}  // namespace tovin
