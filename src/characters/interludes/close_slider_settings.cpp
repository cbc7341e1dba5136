/*
 * Lets a template fill in the slider's objects and its flag; the component created last is the one
 * that Instance gives out.
 */
#include "characters/interludes/close_slider_settings.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(CloseSliderSettings);

void CloseSliderSettings::Describe(Schema& schema) {
  schema.Field("BlackBackground", &CloseSliderSettings::BlackBackground)
      .Field("HandObj", &CloseSliderSettings::HandObj)
      .Field("slidermenu", &CloseSliderSettings::slidermenu)
      .Field("isClose", &CloseSliderSettings::isClose);
}

}  // namespace tovin
