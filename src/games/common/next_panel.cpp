/*
 * Raises the Next button from below the edge, gives it the keyboard focus and keeps it pulsing.
 * Raise begins with Hide, which cancels earlier movement and restores the starting pose, so it can
 * be called again at any time.
 */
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
  if (timing.inputLock > 0) InputLock::DisableInputForDelay(timing.inputLock);
  tween::MoveY(Self(), timing.shownY, timing.riseSeconds).Delay(timing.riseDelay);
  tween::Scale(Self(), 1, timing.riseSeconds).Delay(timing.riseDelay).Ease(Ease::OutBack);
  Start(&NextPanel::nextAnim, timing);
}

// The template's placement is read before Hide, which overwrites it.
void NextPanel::OnCreate() {
  anchorMin_ = Self().anchorMin;
  anchorMax_ = Self().anchorMax;
  buttonX_ = NextButton().anchoredPosition.x;
  Hide();
}

void NextPanel::Hide() {
  // The routine stops first, as its loop is what starts new pulses.
  StopRoutines();
  tween::Kill(Self());
  tween::Kill(NextButton());
  PlaceInCorner();
  Self().scale = {0, 0};  // Or the top of the button would peep over the edge.
  NextButton().scale = {1, 1};
  NextButton().SetActive(false);
}

// The left corner mirrors the right one: the same distance in from the edge, the button the same way round.
void NextPanel::PlaceInCorner() {
  const float side = inLeftCorner_ ? -1 : 1;
  // Mirrored anchors swap ends: a range of 0.9 to 1 on the right becomes 0 to 0.1 on the left.
  Self().anchorMin = inLeftCorner_ ? Vec2{1 - anchorMax_.x, anchorMin_.y} : anchorMin_;
  Self().anchorMax = inLeftCorner_ ? Vec2{1 - anchorMin_.x, anchorMax_.y} : anchorMax_;
  Self().anchoredPosition = {kHidden.x * side, kHidden.y};
  NextButton().anchoredPosition.x = buttonX_ * side;
}

Routine NextPanel::nextAnim(Timing timing) {
  co_await Seconds(timing.focusDelay);
  NextButton().Get<NextButtonFocus>()->FocusNextButton();
  if (timing.standsStill) co_return;
  if (timing.pulsesWithoutRest) {
    Heartbeat(NextButton(), 0.35f, 0.85f).Delay(2).Loops();
    co_return;
  }
  for (;;) {
    // One beat lasts 1.15 seconds, which leaves 2.85 seconds of rest in each period of 4.
    Heartbeat(NextButton(), 0.35f, 0.3f);
    co_await Seconds(kPulsePeriod);
  }
}

}  // namespace tovin
