#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace tovin {

// How a press is answered on every screen: the click, the button's bounce, and the action that follows.
//
//   void Popup::OnClose(Ref<Object> button) {
//     if (!GameUIController::AcceptPress(button)) return;
//     GameUIController::Popup_Open_Delay(button, 0.3f, StackManager::close);
//   }
class GameUIController {
 public:
  // How most handlers begin. False while input is locked; otherwise clicks, bounces the button if there is
  // one, and locks input for `lockSeconds` if that is given.
  static bool AcceptPress(Ref<Object> button = nullptr, float lockSeconds = 0);
  static void Object_Scale_Animation(Ref<Object> thisTransform, float SetDelay = 0, float scale = 1);
  static void GameplayObject_Scale_Animation(Ref<Object> thisTransform, float SetDelay = 0);
  // Locks input for 1 s and acts SetDelay + 0.35 s from now, unless the object has been destroyed by then.
  static void Popup_Open_Delay(Ref<Object> thisTransform, float SetDelay, std::function<void()> callback);
};

}  // namespace tovin
