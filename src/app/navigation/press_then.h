#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace tovin {

// How a button that leads on answers a tap: the click and its bounce at once, input locked for the next
// second, and `next` `delay` + 0.35 s after the tap, so that the bounce is seen before anything changes.
// Nothing comes of it if the button is gone by then. False, and nothing at all, while input is locked.
//
//   void Popup::OnClose(Ref<Object> button) { PressThen(button, kCloseDelay, StackManager::close); }
bool PressThen(Ref<Object> button, float delay, std::function<void()> next);

}  // namespace tovin
