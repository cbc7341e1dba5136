#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Finds out once whether the screen is in a car, where whatever leads out of the game is hidden.
class AndroidAutoDetection : public Component {
 public:
  // Projected from a phone, which a desktop never is.
  static inline bool& isRunningOnAndroidAuto = PerRun(false);
  static inline bool& isRunningOnAutomotiveOS = PerRun(false);

  static bool IsInCar() { return isRunningOnAndroidAuto || isRunningOnAutomotiveOS; }

 private:
  void OnCreate() override;
};

}  // namespace tovin
