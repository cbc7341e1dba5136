#pragma once

#include "app/popups/small_popup.h"
#include "profiles/screens/add_user.h"

namespace tovin {

// A popup of the settings tab, whose cross lets the next one open at once.
class SettingsPopup : public SmallPopup {
 public:
  void OnCloseButtonPressed() {
    AddUser::isOpenScreen = false;
    ClickAndClose();
  }
};

}  // namespace tovin
