#pragma once

#include "app/display/follows_resolution.h"

namespace tovin {

// Lays the garden out 640 high and scales it to the screen's height, however square or long the window,
// so that the garden's world units are the same on every screen: 64 to one. Whenever the scale changes, the
// garden's scenery is rasterised ahead, so that a scroll that brings a stretch into view makes none.
class GardenStage : public FollowsResolution {
 public:
  static constexpr float kHeight = 640;

  static void Describe(Schema&) {}

 private:
  void UpdateResolution() override;
  void OnLayout() override { UpdateResolution(); }

  float preparedScale_ = 0;
};

}  // namespace tovin
