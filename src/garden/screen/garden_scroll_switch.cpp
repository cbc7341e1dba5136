/*
 * Switches the sideways scrolling of the scroll handler it was given through the schema, and does
 * nothing where none is set; the first component created stays in Instance, and later ones leave
 * it alone.
 */
#include "garden/screen/garden_scroll_switch.h"

#include "app/scrolling/scroll_handler.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(GardenScrollSwitch);
TOVIN_COMPONENT_FORMERLY(GardenScrollSwitch, ActiVityDataManager);

void GardenScrollSwitch::Describe(Schema& schema) {
  schema.Field("scrollHandler", &GardenScrollSwitch::scrollHandler)
      .Field("SpeedofTovin", &GardenScrollSwitch::SpeedofTovin);
}

void GardenScrollSwitch::OnCreate() {
  if (!Instance) Instance = this;
}

void GardenScrollSwitch::EnableDisableScrollHandle(bool IsEnable) {
  if (scrollHandler) scrollHandler->horizontal = IsEnable;
}

}  // namespace tovin
