// The fixture for tests that go the way a parent does: from the home screen, through the gate.
#pragma once

#include "grownup/panel/grownup_panel.h"
#include "platform/device.h"
#include "support/game_test.h"

namespace tovin {

class GrownUpTest : public GameTest {
 protected:
  using Names = std::vector<std::string>;
  static constexpr const char* kPanel = "Setting_ScreenNew";

  GrownUpTest() { options.returning = true; }

  void OpenGate() {
    Until("MainScreen");
    TapWhenReady("SettingButton");
    Until("GrownUPScreen");
    Wait(0.5f);
  }
  // The panel opens on its first tab.
  void OpenPanel() {
    OpenGate();
    AnswerGate();
    Until(kPanel);
  }
  void OpenSettings() {
    OpenPanel();
    if (GrownupPanel::FirstOffered() == GrownupPanel::ScreenList::Settings) return;
    TapWhenReady("Btn_Settings");
    UntilTappable("5/Toggle");
  }
  // `row` is the end of its path, such as "Choices/2".
  void OpenRow(std::string_view row, std::string_view screen) {
    Wait(2);  // One popup holds the next back for this long.
    TapWhenReady(row);
    Until(screen);
    Wait(0.5f);
  }
  void BackTo(std::string_view screen) {
    PressKey("Escape");
    Until(screen);
  }
  // From any tab the back key goes to the first, and from there out of the panel.
  void LeavePanel() {
    const auto onFirstTab = [] {
      return GrownupPanel::Instance->currentActiveScreen == GrownupPanel::FirstOffered();
    };
    if (!onFirstTab()) {
      PressKey("Escape");
      Until(onFirstTab);
      UntilInputAllowed();
    }
    BackTo("MainScreen");
  }
  static Names& Requests() { return Device::Current().outwardRequests; }
};

}  // namespace tovin
