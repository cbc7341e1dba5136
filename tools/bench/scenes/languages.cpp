// The list of languages, opened from the grown-ups' panel and scrolled through as a parent looks for one.
#include "bench/bench.h"
#include "content/language/language_screen.h"

namespace tovin {
namespace {

constexpr const char* kPanel = "Setting_ScreenNew";
constexpr float kPanelSettles = 2;  // The panel holds a page back for this long after it opens.
constexpr int kFlings = 3;

TOVIN_BENCH(languages) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("SettingButton");
  bench.AnswerGate();
  bench.Until(kPanel);
  bench.Wait(kPanelSettles);
  bench.UntilTappable("Right/1");
  bench.Measure([&] {
    bench.Tap("Right/1");
    bench.Until(ChangeLanguageFromSetting::kScreenName);
    const Vec2 middle = bench.WindowSize() / 2;
    const Vec2 reach = {0, bench.WindowSize().y / 4};
    for (int fling = 0; fling < kFlings; ++fling) {
      bench.Drag(middle + reach, middle - reach, 0.3f);
      bench.Wait(1.5f);
    }
    bench.Drag(middle - reach, middle + reach, 0.3f);
    bench.Wait(2);
  });
}

}  // namespace
}  // namespace tovin
