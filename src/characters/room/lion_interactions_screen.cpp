/*
 * Pushes itself onto the StackManager's stack on its first frame, and hands the close button's
 * press to PressThen, with StackManager::close as the action to follow.
 */
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"

namespace tovin {

// The screen that holds the lion's trampolines.
class LionInteractionsScreen : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("OnCloseButtonClick", &LionInteractionsScreen::OnCloseButtonClick);
  }

 private:
  void OnFirstFrame() override { StackManager::Push(Self()); }

  void OnCloseButtonClick(Ref<Object> button) { PressThen(button, 0, StackManager::close); }
};

TOVIN_COMPONENT(LionInteractionsScreen);

}  // namespace tovin
