/*
 * Polls the input devices to learn whether a keyboard drives the game, and moves one shared frame
 * from control to control. Focus selects and frames a control, in keyboard mode only. The frame is
 * made on first use, becomes a child of the control it marks, and is parked, hidden, under this
 * component's canvas by ResetHighlightImageProperties. The pointer's picture is switched here too,
 * in any mode.
 */
#include "app/keyboard/keyboard_mode.h"

#include <algorithm>

#include "app/navigation/stack_manager.h"
#include "engine/input/input.h"
#include "engine/input/selection.h"
#include "engine/render/sprite.h"
#include "engine/scene/schema.h"
#include "platform/device.h"
#include "platform/window/cursor.h"

namespace tovin {
namespace {

constexpr float kCheckPeriod = 0.2f;
constexpr float kFrameGrowth = 1.05f;

bool isChromeBook() {
  const std::vector<std::string> names = Device::Current().InputDeviceNames();
  // A lone device never counts, even if it is called "Keyboard". That name must match exactly,
  // while "chromeos" may appear anywhere in a name and in any case.
  return names.size() >= 2 && std::ranges::any_of(names, [](const std::string& name) {
           return Contains(ToLower(name), "chromeos") || name == "Keyboard";
         });
}

}  // namespace

TOVIN_COMPONENT(KeyboardMode);

void KeyboardMode::Describe(Schema& schema) { schema.Field("canvas", &KeyboardMode::canvas); }

void KeyboardMode::OnCreate() {
  if (!Instance) Instance = this;
  CheckKeyboard();
  // Needs the check above to have run. The later checks change only the flag and leave the
  // engine's navigation as it is.
  Selection::SetNavigation(keyboardDriven);
  setDefaultCursor();
  CallEvery(kCheckPeriod, kCheckPeriod, &KeyboardMode::CheckKeyboard);
}

void KeyboardMode::OnFrame() {
  if (Input::PointerDown()) setClickCursor();
  if (Input::PointerUp()) setDefaultCursor();
}

void KeyboardMode::setDefaultCursor() { SetPointerCursor(Sprite::Load("app/cursor")); }
void KeyboardMode::setClickCursor() { SetPointerCursor(Sprite::Load("app/cursor_pressed")); }

void KeyboardMode::CheckKeyboard() { keyboardDriven = isChromeBook(); }

void KeyboardMode::Focus(Ref<Object> control) {
  if (!keyboardDriven || !control) return;
  Selection::Select(control);
  SetHighlightImageForSelectedUI(control);
}

void KeyboardMode::SetHighlightImageForSelectedUI(Ref<Object> selected) {
  if (!selected) return;
  if (!HighlightImage) {
    Log("Called HighlightImage 2");
    HighlightImage = StackManager::SpawnUIObjectFromResource("High", "HighLightImage");
    if (!HighlightImage) return;  // Already reported; the keys still move the selection.
  }
  HighlightImage->SetActive(true);
  // As a child, the frame moves with the control. It has to be attached before it is sized,
  // because its position is relative to its parent.
  HighlightImage->SetParent(selected, Keep::Local);
  SetImageRectForHover(*HighlightImage, *selected);
}

void KeyboardMode::SetImageRectForHover(Object& frame, const Object& selected) {
  frame.anchoredPosition = {};
  // A control of 200 by 100 gets a frame of 210 by 105.
  frame.sizeDelta = selected.Size() * kFrameGrowth;
  frame.scale = {1, 1};
  frame.rotation = 0;
}

void KeyboardMode::ResetHighlightImageProperties() {
  // A frame already under the canvas is left alone, so this can be called repeatedly.
  if (!HighlightImage || !Instance || HighlightImage->Parent() == Instance->canvas) return;
  HighlightImage->SetParent(Instance->canvas, Keep::Local);
  HighlightImage->SetActive(false);
}

void KeyboardMode::updateSendNavigationEventsFlag(bool send) {
  if (keyboardDriven) Selection::SetNavigation(send);
}

}  // namespace tovin
