#include "app/navigation/game_ui_controller.h"
#include "app/popups/small_popup.h"
#include "engine/scene/schema.h"

namespace tovin {

// Says why a pack cannot be fetched.
class PackErrorPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnCloseButtonPressed", &PackErrorPopup::OnCloseButtonPressed);
  }

 private:
  static constexpr float kLockSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.4f;

  void OnCloseButtonPressed(Ref<Object> button) {
    if (GameUIController::AcceptPress(button, kLockSeconds)) CloseAfter(kCloseSeconds);
  }
};

TOVIN_COMPONENT(PackErrorPopup);

}  // namespace tovin
