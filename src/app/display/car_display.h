#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Finds out once whether the screen is in a car, where whatever leads out of the game is hidden.
class CarDisplay : public Component {
 public:
  // The car's own computer, as the device settings tell; a desktop is never a phone shown on the car's
  // screen.
  static bool IsInCar() { return isBuiltIntoCar; }

 private:
  static inline bool& isBuiltIntoCar = PerRun(false);

  void OnCreate() override;
};

}  // namespace tovin
