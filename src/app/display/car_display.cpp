#include "app/display/car_display.h"

#include "engine/scene/schema.h"
#include "platform/settings.h"

namespace tovin {

TOVIN_COMPONENT(AndroidAutoDetection);

void AndroidAutoDetection::OnCreate() {
  isRunningOnAutomotiveOS = Settings().carDisplay;
  Log("IsAutomotiveOS Detection 3:{}", isRunningOnAutomotiveOS ? "True" : "False");
}

}  // namespace tovin
