/*
 * Picks and spawns the popup that fits a delivery error, and closes it when its button is pressed.
 */
#include "content/packs/pack_error_popup.h"

#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(PackErrorPopup);

void PackErrorPopup::Describe(Schema& schema) {
  schema.Handler("OnCloseButtonPressed", &PackErrorPopup::OnCloseButtonPressed);
}

Ref<Object> PackErrorPopup::ShowNoConnection() {
  return StackManager::SpawnObjectFromResource("UIPrefab", "NoInternetConnectionErrorPopup");
}

Ref<Object> PackErrorPopup::ShowFor(DeliveryError error) {
  switch (error) {
    case DeliveryError::NoStorage:
      return StackManager::SpawnObjectFromResource("Prefabs/UIScreens", "NewCCSpaceError");
    case DeliveryError::Unreadable:
      return StackManager::SpawnObjectFromResource("Prefabs/UIScreens", "LanguageNotInstalled");
    // Takes the remaining errors, NotFound and Cancelled among them, as well as None.
    default: return ShowNoConnection();
  }
}

void PackErrorPopup::OnCloseButtonPressed(Ref<Object> button) {
  // A press that is not accepted does nothing, so the close is scheduled just for an accepted one.
  if (GameUIController::AcceptPress(button, kLockSeconds)) CloseAfter(kCloseSeconds);
}

}  // namespace tovin
