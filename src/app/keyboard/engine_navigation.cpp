/*
 * Selects a screen's first control shortly after the screen appears, then keeps the keyboard's
 * frame on the engine's current selection. Either activation or the first frame starts the delayed
 * selection, depending on isCallFromGamePlay, so one appearance does not start it twice. After
 * that, OnFrame follows the arrows while this screen is on top of the stack.
 */
#include "app/keyboard/engine_navigation.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/toggle.h"

namespace tovin {
namespace {

using Keyboard = KeyboardMode;

constexpr float kFirstSelectionDelay = 0.6f;

}  // namespace

TOVIN_COMPONENT(EngineNavigation);

void EngineNavigation::Describe(Schema& schema) {
  schema.Field("firstSelectable", &EngineNavigation::firstSelectable)
      .Field("isCallFromGamePlay", &EngineNavigation::isCallFromGamePlay);
}

void EngineNavigation::OnActivate() {
  if (isCallFromGamePlay) CallAfter(kFirstSelectionDelay, &EngineNavigation::SelectFirstSelectable);
}

void EngineNavigation::OnFirstFrame() {
  if (!isCallFromGamePlay) CallAfter(kFirstSelectionDelay, &EngineNavigation::SelectFirstSelectable);
}

void EngineNavigation::SelectFirstSelectable() {
  if (firstSelectable) Keyboard::Focus(firstSelectable->Self());
}

void EngineNavigation::HandleHotKeySelect() {
  const Ref<Object> selected = Selection::Current();
  // With nothing selectable to frame, an arrow starts again from the first control.
  if (!selected || !selected->Get<Selectable>()) return SelectFirstSelectable();
  Keyboard::SetHighlightImageForSelectedUI(selected);
}

void EngineNavigation::OnFrame() {
  if (!Keyboard::IsOn()) return;
  // Comes before the test for the top screen, so a click hides the frame even while this screen is
  // covered.
  if (keys::MouseDown()) Keyboard::ResetHighlightImageProperties();
  if (StackManager::GetPeekScreenName() != Self().name) return;
  // Repeated every frame on top, because ScreenNavigation switches the engine's navigation off for
  // its own screens.
  Selection::SetNavigation(true);
  if (keys::ArrowDown()) HandleHotKeySelect();
  const Ref<Object> selected = Selection::Current();
  if (Input::KeyDown(keys::LineFeed) && selected && !selected->Get<Toggle>()) Selection::Submit(selected);
}

void EngineNavigation::OnDeactivate() { Keyboard::ResetHighlightImageProperties(); }

void EngineNavigation::OnPause(bool paused) {
  if (!paused) SelectFirstSelectable();
}

}  // namespace tovin
