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
  bench.TapWhenReady("Btn_Settings");
  bench.UntilTappable("Right/1");
  bench.Measure([&] {
    bench.Tap("Right/1");
    bench.Until(LanguageScreen::kScreenName);
    for (int fling = 0; fling < kFlings; ++fling) bench.Fling(1);
    bench.Fling(-2);
  });
}

}  // namespace
}  // namespace tovin
