#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Finds out once whether the screen is in a car, where whatever leads out of the game is hidden.
class CarDisplay : public Component {
 public:
  // Shown by a phone on the car's screen, which a desktop never is.
  static inline bool& isProjectedFromPhone = PerRun(false);
  // The car's own computer, as the device settings tell.
  static inline bool& isBuiltIntoCar = PerRun(false);

  static bool IsInCar() { return isProjectedFromPhone || isBuiltIntoCar; }

 private:
  void OnCreate() override;
};

}  // namespace tovin
