// What opens over the home screen of a family with two children: the list of children, the gate before a
// switch, and the question on leaving.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kStandSeconds = 4;

// A second child added in the grown-ups' panel, as a parent does, and the panel closed.
void StartWithTwoChildren(Bench& bench) {
  bench.options.returning = true;
  bench.Start();
  bench.TapWhenReady("SettingButton");
  bench.AnswerGate();
  bench.Until("Setting_ScreenNew");
  for (std::string_view name : {"Btn_Settings", "Left/8", "Addbtn", "InputField"}) bench.TapWhenReady(name);
  bench.Type("Mira");
  bench.TapWhenReady("btnSave");
  bench.Wait(2);
  while (bench.Top() != "MainScreen") {
    bench.PressKey("Escape");
    bench.Wait(1.5f);
  }
  bench.Until("MainScreen");
}

TOVIN_BENCH(child_list) {
  StartWithTwoChildren(bench);
  bench.Measure([&] {
    bench.TapWhenReady("UserDropdown");
    bench.Wait(kStandSeconds);
  });
}

TOVIN_BENCH(switch_gate) {
  StartWithTwoChildren(bench);
  bench.TapWhenReady("UserDropdown");
  bench.Measure([&] {
    bench.TapWhenReady("Item 1:*");
    bench.Wait(kStandSeconds);
  });
}

TOVIN_BENCH(quit) {
  bench.options.returning = true;
  bench.Start();
  bench.Until("MainScreen");
  bench.Measure([&] {
    bench.PressKey("Escape");
    bench.Wait(kStandSeconds);
  });
}

}  // namespace
}  // namespace tovin
