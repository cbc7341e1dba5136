// The pages behind the grown-ups' panel's settings and worksheets tabs, each opened and left to stand.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kPanelSettles = 2;  // The panel holds a page back for this long after it opens.
constexpr float kStandSeconds = 4;

// Opens the panel on `tab`, then measures each of `taps` in turn and the page they lead to standing.
void MeasurePage(Bench& bench, std::string_view tab, std::initializer_list<std::string_view> taps) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("SettingButton");
  bench.AnswerGate();
  bench.Until("Setting_ScreenNew");
  bench.Wait(kPanelSettles);
  bench.TapWhenReady(tab);
  bench.Wait(kPanelSettles);
  bench.Measure([&] {
    for (std::string_view name : taps) bench.TapWhenReady(name);
    bench.Wait(kStandSeconds);
  });
}

TOVIN_BENCH(children) { MeasurePage(bench, "Btn_Settings", {"Left/8"}); }
TOVIN_BENCH(add_child) { MeasurePage(bench, "Btn_Settings", {"Left/8", "Addbtn", "InputField"}); }
TOVIN_BENCH(teach_letters) { MeasurePage(bench, "Btn_Settings", {"Choices/2"}); }
TOVIN_BENCH(tracing_options) { MeasurePage(bench, "Btn_Settings", {"Choices/3"}); }
TOVIN_BENCH(report_card) { MeasurePage(bench, "Btn_Settings", {"Choices/7"}); }
TOVIN_BENCH(visible_games) { MeasurePage(bench, "Btn_Settings", {"Choices/10"}); }
TOVIN_BENCH(gate_question) { MeasurePage(bench, "Btn_Settings", {"Choices/14"}); }
TOVIN_BENCH(coloring_pages) { MeasurePage(bench, "Btn_Worksheets", {"Top_Panel/ColoringPage"}); }

}  // namespace
}  // namespace tovin
