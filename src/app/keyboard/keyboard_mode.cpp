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
  return names.size() >= 2 && std::ranges::any_of(names, [](const std::string& name) {
           return Contains(ToLower(name), "chromeos") || name == "Keyboard";
         });
}

}  // namespace

TOVIN_COMPONENT(KeyboardNavigationController);

void KeyboardNavigationController::Describe(Schema& schema) {
  schema.Field("canvas", &KeyboardNavigationController::canvas);
}

void KeyboardNavigationController::OnCreate() {
  if (!Instance) Instance = this;
  CheckKeyboard();
  Selection::SetNavigation(isKeyBoardNavigation);
  setDefaultCursor();
  CallEvery(kCheckPeriod, kCheckPeriod, &KeyboardNavigationController::CheckKeyboard);
}

void KeyboardNavigationController::OnFrame() {
  if (Input::PointerDown()) setClickCurson();
  if (Input::PointerUp()) setDefaultCursor();
}

void KeyboardNavigationController::setDefaultCursor() { SetPointerCursor(Sprite::Load("app/cursor")); }
void KeyboardNavigationController::setClickCurson() { SetPointerCursor(Sprite::Load("app/cursor_pressed")); }

void KeyboardNavigationController::CheckKeyboard() { isKeyBoardNavigation = isChromeBook(); }

void KeyboardNavigationController::Focus(Ref<Object> control) {
  if (!isKeyBoardNavigation || !control) return;
  Selection::Select(control);
  SetHighlightImageForSelectedUI(control);
}

void KeyboardNavigationController::SetHighlightImageForSelectedUI(Ref<Object> selected) {
  if (!selected) return;
  if (!HighlightImage) {
    Log("Called HighlighImage 2");
    HighlightImage = StackManager::SpawnUIObjectFromResource("High", "HighLightImage");
    if (!HighlightImage) return;  // Already reported; the keys still move the selection.
  }
  HighlightImage->SetActive(true);
  HighlightImage->SetParent(selected, Keep::Local);
  SetImageRectForHover(*HighlightImage, *selected);
}

void KeyboardNavigationController::SetImageRectForHover(Object& frame, const Object& selected) {
  frame.anchoredPosition = {};
  frame.sizeDelta = selected.Size() * kFrameGrowth;
  frame.scale = {1, 1};
  frame.rotation = 0;
}

void KeyboardNavigationController::ResetHighlightImageProperties() {
  if (!HighlightImage || !Instance || HighlightImage->Parent() == Instance->canvas) return;
  HighlightImage->SetParent(Instance->canvas, Keep::Local);
  HighlightImage->SetActive(false);
}

void KeyboardNavigationController::updateSendNavigationEventsFlag(bool send) {
  if (isKeyBoardNavigation) Selection::SetNavigation(send);
}

}  // namespace tovin
