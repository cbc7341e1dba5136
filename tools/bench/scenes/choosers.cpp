// The small choosers on the way into a game: of the case, of the memory cards, of the fun modes and of the
// letter to colour, each opened from the home screen and left to stand.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kStandSeconds = 4;

// Taps each of `taps` in turn from the home screen, then measures `screen` opening and standing.
void MeasureChooser(Bench& bench, std::initializer_list<std::string_view> taps, std::string_view screen) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("TraceButton");
  bench.Measure([&] {
    for (std::string_view name : taps) bench.TapWhenReady(name);
    bench.Until(screen);
    bench.Wait(kStandSeconds);
  });
}

TOVIN_BENCH(case_chooser) { MeasureChooser(bench, {"FindLetterButton"}, "SelectLetterCase"); }
TOVIN_BENCH(memory_chooser) { MeasureChooser(bench, {"MemoryCardsButton"}, "SelectMemoryCase"); }
TOVIN_BENCH(fun_modes) { MeasureChooser(bench, {"FunModesButton"}, "FunModesScreen"); }
TOVIN_BENCH(coloring_picker) {
  MeasureChooser(bench, {"FunModesButton", "LetterColoringButton"}, "SelectColoringLetter");
}

}  // namespace
}  // namespace tovin
