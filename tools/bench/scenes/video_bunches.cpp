// The video lesson's bunches at their fullest: a bunch of eight letters filling its panel, each popping or
// dropping into its place and bobbing, a friend playing beside it, and the dance on the stage after it.
#include "bench/bench.h"
#include "games/video/phase_two/auto_mode_main_content_phase2.h"
#include "games/video/screen/auto_mode.h"

namespace tovin {
namespace {

constexpr float kMeasuredSeconds = 12;

// The English bunches are 7, 7 and 8 letters before the last: the third starts at the fifteenth letter.
constexpr int kFirstOfTheBunchOfEight = 14;

TOVIN_BENCH(video_bunches) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("VideoButton");
  bench.Until("AutoMode");
  bench.Until([] {
    const Ref<AutoModeMainContentPhase2> bunches =
        AutoMode::Instance ? AutoMode::Instance->objContent2 : nullptr;
    const VideoLettersInfo* shown = bunches ? bunches->CurrentRecord() : nullptr;
    return shown && shown - bunches->Plan().data() >= kFirstOfTheBunchOfEight;
  });
  bench.Measure([&] { bench.Wait(kMeasuredSeconds); });
}

}  // namespace
}  // namespace tovin
