// What the garden's end-to-end tests share: the garden opened as a child opens it, from the home screen's
// room button and the rooms' garden button.
#pragma once

#include "garden/screen/back_ground_moving.h"
#include "playroom/rooms_test.h"

namespace tovin {

class GardenTest : public RoomsTest {
 protected:
  static constexpr const char* kGarden = "NewActivityCC";

  // The rooms offer the garden once its pack has come.
  void OpenGarden() {
    Open();
    Until([] { return RoomsScreen::Instance && RoomsScreen::Instance->modeBundle; });
    UntilIn(PresentRoom::TovinRoom);
    TapWhenReady("btnGarden");
    Until(kGarden);
  }
  static BackGroundMoving& Garden() { return *BackGroundMoving::Instance; }
};

}  // namespace tovin
