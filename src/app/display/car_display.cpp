/*
 * Copies the carDisplay setting on creation into the static flag that IsInCar reads.
 */
#include "app/display/car_display.h"

#include "engine/scene/schema.h"
#include "platform/settings.h"

namespace tovin {

TOVIN_COMPONENT(CarDisplay);

void CarDisplay::OnCreate() {
  isBuiltIntoCar = Settings().carDisplay;
  Log("In a car: {}", isBuiltIntoCar ? "True" : "False");
}

}  // namespace tovin
