/*
 * Chains AcceptPress and Popup_Open_Delay, so a refused press neither locks input nor schedules
 * `next`.
 */
#include "app/navigation/press_then.h"

#include "app/navigation/game_ui_controller.h"

namespace tovin {

bool PressThen(Ref<Object> button, float delay, std::function<void()> next) {
  if (!GameUIController::AcceptPress(button)) return false;
  GameUIController::Popup_Open_Delay(button, delay, std::move(next));
  return true;
}

}  // namespace tovin
