#include "app/keyboard/next_button_focus.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "app/navigation/input_lock.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

using Keyboard = KeyboardNavigationController;

constexpr float kResumeDelay = 0.5f;

}  // namespace

TOVIN_COMPONENT(nextbuttonHiglight);
TOVIN_COMPONENT(TracingnextbuttonHiglight);

void nextbuttonHiglight::OnCreate() { Keyboard::updateSendNavigationEventsFlag(true); }
void nextbuttonHiglight::SelectthisObject() { Keyboard::Focus(Self()); }
// A press while input is locked is refused, and the frame stays to show where to press again.
void nextbuttonHiglight::OnSubmit() {
  if (couldPress_) Keyboard::ResetHighlightImageProperties();
}

// Keys are delivered before the frame's components run, and the press itself may lock input.
void nextbuttonHiglight::OnLateFrame() { couldPress_ = gameInputController::canInput(); }

void nextbuttonHiglight::OnFrame() {
  if (!Keyboard::isKeyBoardNavigation) return;
  if (Input::KeyDown(keys::ChromReturn)) Keyboard::ResetHighlightImageProperties();
  if (keys::ArrowDown() || keys::MouseDown()) Refocus();
}

void nextbuttonHiglight::OnPause(bool paused) {
  if (!paused) return CallAfter(kResumeDelay, [this] { SelectthisObject(); });
  if (!Keyboard::isKeyBoardNavigation) return;
  Selection::SendDeselect(Self());
  Keyboard::ResetHighlightImageProperties();
}

void TracingnextbuttonHiglight::Describe(Schema& schema) {
  schema.Field("retryButton", &TracingnextbuttonHiglight::retryButton);
}

void TracingnextbuttonHiglight::SelectthisObject() {
  nextselected = true;
  Keyboard::Focus(Self());
}

void TracingnextbuttonHiglight::SelectotherObject() {
  nextselected = false;
  Keyboard::Focus(retryButton);
}

void TracingnextbuttonHiglight::Refocus() {
  nextselected&& retryButton && retryButton->IsActive() ? SelectotherObject() : SelectthisObject();
}

}  // namespace tovin
