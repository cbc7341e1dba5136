// The smaller screens over the home screen: the remark form, the moving pictures, the story in words, the
// rate-us popup, why the game is free and the older tabbed container, each opened and left to stand.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kStandSeconds = 4;

void MeasureOpened(Bench& bench, const std::string& screen) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  bench.Draw();
  bench.Measure([&] {
    bench.Open(screen);
    bench.Wait(kStandSeconds);
  });
}

TOVIN_BENCH(feedback) { MeasureOpened(bench, "UIScreens/TranslationFeedback"); }
TOVIN_BENCH(animated_pictures) { MeasureOpened(bench, "Prefabs/UIScreens/Animatedgifs_Popup"); }
TOVIN_BENCH(story_words) { MeasureOpened(bench, "UIPrefab/OurStory_NonEnglish"); }
TOVIN_BENCH(rate_us) { MeasureOpened(bench, "UIPrefab/RateUsScreen"); }
TOVIN_BENCH(why_free) { MeasureOpened(bench, "UIPrefab/WhyItsFreeNew"); }
TOVIN_BENCH(setting_tabs) { MeasureOpened(bench, "UIPrefab/SettingTabs"); }

}  // namespace
}  // namespace tovin
