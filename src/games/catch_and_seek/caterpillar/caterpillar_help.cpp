// The help hand: it carries a see-through copy of the right button onto the first open blank, 2 s after the
// buttons pop in until the child has dragged once on this device, and after 15 s without a drag.
#include <algorithm>

#include "app/settings/child_settings.h"
#include "engine/core/clock.h"
#include "engine/render/fade_group.h"
#include "engine/render/graphic.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/layout/layout.h"
#include "games/catch_and_seek/caterpillar/caterpillar_mode.h"
#include "games/catch_and_seek/caterpillar/drag_answer.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

constexpr float kFirstHelpDelay = 2, kIdleHelpDelay = 15;
constexpr float kCopyOpacity = 0.6f, kHelpPause = 0.5f, kHelpMoveSeconds = 1, kHelpRest = 0.6f;

// Zero lasts until the first drag, when OnUserStartedDrag stores 1.
bool IsFirstPlay() { return CaterpillarMode::kStartHelpShown.Get() == 0; }

}  // namespace

void CaterpillarMode::RestartHelpTimer() {
  _isUserInteracted = false;
  // Has to come before the timers are set, since it cancels both pending help calls.
  CancelHelp();
  if (IsFirstPlay()) CallAfter(kFirstHelpDelay, &CaterpillarMode::ShowHelp);
  StartIdleHelpTimer();
}

// Cancelling first makes each drag start the 15 s afresh. Clearing the flag, which
// OnUserStartedDrag has just set, lets ShowHelpOnIdle bring the hand back.
void CaterpillarMode::StartIdleHelpTimer() {
  CancelCall(&CaterpillarMode::ShowHelpOnIdle);
  _isUserInteracted = false;
  CallAfter(kIdleHelpDelay, &CaterpillarMode::ShowHelpOnIdle);
}

void CaterpillarMode::ShowHelpOnIdle() {
  if (!_isUserInteracted) ShowHelp();
}

void CaterpillarMode::OnUserStartedDrag() {
  _isUserInteracted = true;
  CancelHelp();
  if (IsFirstPlay()) {
    kStartHelpShown.Set(1);
    Preferences::Save();
  }
  StartIdleHelpTimer();
}

// The routine stops before its copy is destroyed, and the pending calls go too, so the hand does
// not return until a timer is set again.
void CaterpillarMode::CancelHelp() {
  Stop(&CaterpillarMode::HelpAnimation);
  if (_clickHint) {
    tween::Kill(_clickHint);
    _clickHint->SetActive(false);
  }
  Destroy(_helpCloneBtn);
  CancelCall(&CaterpillarMode::ShowHelp);
  CancelCall(&CaterpillarMode::ShowHelpOnIdle);
}

void CaterpillarMode::ShowHelp() {
  // The hand stays away while showHelp is 1.
  if (ChildSettings::showHelp == 1 || _isUserInteracted || !_clickHint || IsClosing()) return;
  const Ref<Object> segment = FirstOpenBlank();
  if (!segment) return Log("ShowHelp: No inactive segment found");
  // A blank is a Text object switched off with its letter still in it, so the letter can be read
  // here.
  const std::string letter = segment->Get<Text>("Text")->text;
  Log("ShowHelp: Looking for button with text: {}", letter);
  Ref<Object> button;
  for (const Ref<Object>& child : BottomPanel_ ? BottomPanel_->Children() : std::vector<Ref<Object>>()) {
    const Ref<Text> text = child && child->name.starts_with("Btn_") ? child->Get<Text>("Txt") : nullptr;
    if (text && text->text == letter) {
      button = child;
      break;
    }
  }
  if (!button) return Log("ShowHelp: No matching button found for text: {}", letter);
  Log("ShowHelp: Starting help animation from {} to {}", button->name, segment->name);
  // Clears an earlier hand and its copy before the new one, and drops the waiting idle call: the
  // animation below repeats by itself.
  CancelHelp();
  Start(&CaterpillarMode::HelpAnimation, button, segment);
}

// One round is a 0.5 s pause, a 1 s move and a 0.6 s rest, with a fresh copy each time. It ends
// when the button or the segment is gone.
Routine CaterpillarMode::HelpAnimation(Ref<Object> btnSource, Ref<Object> segmentTarget) {
  if (!_clickHint) co_return;
  for (;;) {
    if (_isUserInteracted || !btnSource || !segmentTarget) {
      _clickHint->SetActive(false);
      co_return;
    }
    Vec2 from = GetCenterPosition(btnSource);
    _helpCloneBtn = btnSource->Copy(Self());
    _helpCloneBtn->name = "HelpClone";
    // Without its drag and button parts the copy cannot act as a second answer.
    if (const Ref<DragCaterpillarAnswer> drag = _helpCloneBtn->Get<DragCaterpillarAnswer>()) drag->Remove();
    if (const Ref<Button> control = _helpCloneBtn->Get<Button>()) control->Remove();
    // The copy only shows: a finger goes through it to the button below.
    _helpCloneBtn->GetOrAdd<FadeGroup>().blocksPresses = false;
    // Keeps a layout from moving the copy away from the position set next.
    if (const Ref<LayoutElement> element = _helpCloneBtn->Get<LayoutElement>()) element->ignoreLayout = true;
    _helpCloneBtn->SetWorldPosition(from);
    _helpCloneBtn->MoveToFront();
    SetButtonOpacity(*_helpCloneBtn, kCopyOpacity);
    _clickHint->SetActive(true);
    _clickHint->MoveToFront();
    _clickHint->SetWorldPosition(from + _handOffset);
    co_await Seconds(kHelpPause);
    if (_isUserInteracted) break;
    for (float elapsed = 0; elapsed < kHelpMoveSeconds && !_isUserInteracted && btnSource && segmentTarget;) {
      co_await NextFrame();
      elapsed += Clock::kStep;
      const float t = std::clamp(elapsed / kHelpMoveSeconds, 0.f, 1.f);
      // Both ends are read again each frame, so the hand still lands on the blank if the button or
      // segment moves. At t = 0.5 it is halfway between their present centres.
      from = GetCenterPosition(btnSource);
      const Vec2 point = from + (GetCenterPosition(segmentTarget) - from) * t;
      if (_helpCloneBtn) _helpCloneBtn->SetWorldPosition(point);
      _clickHint->SetWorldPosition(point + _handOffset);
    }
    Destroy(_helpCloneBtn);
    _clickHint->SetActive(false);
    co_await Seconds(kHelpRest);
  }
  Destroy(_helpCloneBtn);
  _clickHint->SetActive(false);
}

Vec2 CaterpillarMode::GetCenterPosition(Ref<Object> uiElement) {
  if (!uiElement) return {};
  // The middle of the bounds does not depend on where the object's pivot lies.
  return uiElement->WorldBounds().Centre();
}

void CaterpillarMode::SetButtonOpacity(Object& btn, float opacity) {
  for (const Ref<Graphic>& graphic : btn.GetAllInChildren<Graphic>()) graphic->colour.a = opacity;
}

}  // namespace tovin
