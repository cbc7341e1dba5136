// The keyboard help, which the first launch in keyboard mode shows before anything else.
#include "app/keyboard/keyboard_mode.h"
#include "app/launch/first_launch.h"
#include "app/navigation/stack_manager.h"
#include "content/language/foreign_texts.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/stored_values.h"

namespace tovin {
namespace {

using Keyboard = KeyboardMode;

// Shows the keys that drive the game, until any key is pressed.
class KeyboardHelp : public Component {
  void OnFirstFrame() override {
    StackManager::Push(Self());
    Keyboard::isKeyBoardHelpShowingOnLaunch = false;
    Keyboard::updateSendNavigationEventsFlag(false);
    SpeakTheDevicesLanguage();
  }
  // Before the first launch's language offer the interface is still English, though the family may not read
  // it: the help speaks the device's language, as the offer after it does.
  void SpeakTheDevicesLanguage() {
    const std::string device = kDeviceLanguage.Get();
    if (!FirstLaunch::IsVeryFirst() || device == "EN") return;
    for (const Ref<Text>& text : Self().GetAllInChildren<Text>()) {
      if (!text->id.empty()) ShowTextIn(device, *text, text->id);
    }
  }
  // Late, so that the back key has had its turn and does not go on to act on the home screen.
  void OnLateFrame() override {
    if (Input::AnyKeyDown() && StackManager::GetPeekScreenName() == Self().name) StackManager::back();
  }
  void OnDeactivate() override {
    if (FirstLaunch::Instance) FirstLaunch::Greet();
  }
};
TOVIN_COMPONENT(KeyboardHelp);

}  // namespace
}  // namespace tovin
