// The grown-ups' gate from the home screen's button on: a child presses wrong digits, and a parent answers.
#include "bench/bench.h"

namespace tovin {
namespace {

constexpr float kShakeSeconds = 1.5f;

TOVIN_BENCH(gate) {
  bench.options.returning = true;
  bench.Start();
  bench.UntilTappable("SettingButton");
  bench.Measure([&] {
    bench.Tap("SettingButton");
    bench.Until("GrownUPScreen");
    std::string wrong = bench.GateAnswer();
    wrong.back() = wrong.back() == '1' ? '2' : '1';
    for (const char digit : wrong) bench.PressKey(std::string(1, digit));
    bench.Wait(kShakeSeconds);
    bench.AnswerGate();
    bench.Until("Setting_ScreenNew");
    bench.Wait(2);
  });
}

}  // namespace
}  // namespace tovin
