#include "games/common/next_panel.h"

#include "app/keyboard/next_button_focus.h"
#include "app/navigation/input_lock.h"
#include "engine/scene/schema.h"
#include "games/common/props.h"

namespace tovin {
namespace {

constexpr Vec2 kHidden{-105, -100};
constexpr float kPulsePeriod = 4;

}  // namespace

TOVIN_COMPONENT(NextPanel);

void NextPanel::Raise(const Timing& timing) {
  Hide();
  NextButton().SetActive(true);
  if (timing.inputLock > 0) gameInputController::DisableInputForDelay(timing.inputLock);
  tween::MoveY(Self(), timing.shownY, timing.riseSeconds).Delay(timing.riseDelay);
  tween::Scale(Self(), 1, timing.riseSeconds).Delay(timing.riseDelay).Ease(Ease::OutBack);
  Start(&NextPanel::nextAnim, timing);
}

void NextPanel::Hide() {
  StopRoutines();
  tween::Kill(Self());
  tween::Kill(NextButton());
  Self().anchoredPosition = kHidden;
  Self().scale = {0, 0};  // Or the top of the button would peep over the edge.
  NextButton().scale = {1, 1};
  NextButton().SetActive(false);
}

Routine NextPanel::nextAnim(Timing timing) {
  co_await Seconds(timing.focusDelay);
  NextButton().Get<nextbuttonHiglight>()->SelectthisObject();
  if (timing.standsStill) co_return;
  if (timing.pulsesWithoutRest) {
    Heartbeat(NextButton(), 0.35f, 0.85f).Delay(2).Loops();
    co_return;
  }
  for (;;) {
    Heartbeat(NextButton(), 0.35f, 0.3f);
    co_await Seconds(kPulsePeriod);
  }
}

}  // namespace tovin
