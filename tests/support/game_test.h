// The fixture of every end-to-end test: the whole game, in-process, on a data folder of its own.
//
//   TEST_F(Quitting, AsksFirst) {           // using Quitting = GameTest;
//     options.locale = "hi_IN";             // also width, height, seed, keyboard, returning, intro...
//     Start();
//     Until("MainScreen");
//     PressKey("Escape");
//     Until("QuitConformPopup");
//     Tap("btnNo");
//     EXPECT_TRUE(Heard("click"));
//     Restart();                            // quits, and starts again on the same data
//   }
//
// Every operation of the Driver is at hand; one that cannot be done ends the test with the reason. Any fault
// that the test has not taken with TakeFaults fails it.
#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.h"

namespace tovin {

class GameTest : public testing::Test, public Driver {
 protected:
  // With no country, the first launch offers no language.
  GameTest() { options.locale = "en"; }
  ~GameTest() override {
    Stop();
    for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "Fault: " << fault;
  }

  void Restart() { Start(); }
  // Waits as a patient player would, then taps.
  void TapWhenReady(std::string_view name) {
    UntilTappable(name);
    Tap(name);
  }
};

}  // namespace tovin
