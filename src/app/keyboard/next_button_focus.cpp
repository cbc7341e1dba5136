#include "app/keyboard/next_button_focus.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "app/navigation/input_lock.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using Keyboard = KeyboardMode;

constexpr float kResumeDelay = 0.5f;

}  // namespace

TOVIN_COMPONENT(NextButtonFocus);
// Tracing's next button is the same focus with the retry button beside it, so the two live together.
TOVIN_COMPONENT(TracingNextButtonFocus);

void NextButtonFocus::OnCreate() { Keyboard::updateSendNavigationEventsFlag(true); }
void NextButtonFocus::FocusNextButton() { Keyboard::Focus(Self()); }
// A press while input is locked is refused, and the frame stays to show where to press again.
void NextButtonFocus::OnSubmit() {
  if (couldPress_) Keyboard::ResetHighlightImageProperties();
}

// Keys are delivered before the frame's components run, and the press itself may lock input.
void NextButtonFocus::OnLateFrame() { couldPress_ = InputLock::canInput(); }

void NextButtonFocus::OnFrame() {
  if (!Keyboard::IsOn()) return;
  if (Input::KeyDown(keys::LineFeed)) Keyboard::ResetHighlightImageProperties();
  if (keys::ArrowDown() || keys::MouseDown()) Refocus();
}

void NextButtonFocus::OnPause(bool paused) {
  if (!paused) return CallAfter(kResumeDelay, [this] { FocusNextButton(); });
  if (!Keyboard::IsOn()) return;
  Selection::SendDeselect(Self());
  Keyboard::ResetHighlightImageProperties();
}

void TracingNextButtonFocus::Describe(Schema& schema) {
  schema.Field("retryButton", &TracingNextButtonFocus::retryButton);
}

void TracingNextButtonFocus::FocusNextButton() {
  nextFocused = true;
  Keyboard::Focus(Self());
}

void TracingNextButtonFocus::FocusRetryButton() {
  nextFocused = false;
  Keyboard::Focus(retryButton);
}

void TracingNextButtonFocus::Refocus() {
  nextFocused&& retryButton && retryButton->IsActive() ? FocusRetryButton() : FocusNextButton();
}

}  // namespace tovin
