#pragma once

#include "app/audio/click_sound.h"
#include "app/navigation/stack_manager.h"

namespace tovin {

// Base of a popup that puts itself on the stack and closes through it.
class SmallPopup : public Component {
 protected:
  void OnFirstFrame() override {
    if (!StackManager::Holds(Self())) StackManager::Push(Self());
  }
  // The call dies with the popup, so a second tap cannot close the screen beneath.
  void CloseAfter(float seconds) { CallAfter(seconds, StackManager::close); }
  static void ClickAndClose() {
    ClickSound::Play();
    StackManager::close();
  }
};

}  // namespace tovin
