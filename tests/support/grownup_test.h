// The fixture for tests that go the way a parent does: from the home screen, through the gate.
#pragma once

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
  void OpenSettings() {
    OpenGate();
    AnswerGate();
    Until(kPanel);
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
  static Names& Requests() { return Device::Current().outwardRequests; }
};

}  // namespace tovin
