#pragma once

#include "app/common/singleton.h"

namespace tovin {

// Tells how much longer the screen is than 3:2, for the components that stretch a layout by that.
class AspectStretch : public Singleton<AspectStretch> {
 public:
  static constexpr float BaseAspectRatio = 1.5f;

  // There is none for y: an upright screen counts as 3:2 at most, so it is never stretched.
  float AspectMultiplier_X = 1;
  bool isLowerAspectDetected = false;

  // Stretches a local position with the screen. By size, it is the object's outer edge that is stretched.
  static void Stretch(Object& object, bool createAnchorBasedOnSize, Vec2 basePosition);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void CalculateResolution();
};

}  // namespace tovin
