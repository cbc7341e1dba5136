#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kCloseLockSeconds = 0.5f;

}  // namespace

// The screen that holds the lion's trampolines.
class LionInteractionsScreen : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnCloseButtonClick", &LionInteractionsScreen::OnCloseButtonClick);
  }

 private:
  void OnFirstFrame() override { StackManager::Push(Self()); }

  void OnCloseButtonClick(Ref<Object> button) {
    if (GameUIController::AcceptPress(button, kCloseLockSeconds))
      GameUIController::Popup_Open_Delay(button, 0, StackManager::close);
  }
};

TOVIN_COMPONENT(LionInteractionsScreen);

}  // namespace tovin
