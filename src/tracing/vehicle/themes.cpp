/*
 * Deals the looks of vehicle tracing in random rounds, ties their data to the keys of a template,
 * and turns a look into a table index. A cycle moves each theme it deals from one list to the
 * other, so the two together hold the same set throughout. The two Describe methods only pair keys
 * with members.
 */
#include "tracing/vehicle/themes.h"

#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace tovin {

ThemeCycle::ThemeCycle(std::string_view languageCode)
    : avilThemes{TraceTheme::Train, TraceTheme::Road, TraceTheme::Water, TraceTheme::Plane} {
  if (languageCode == "BN" || languageCode == "HU") std::erase(avilThemes, TraceTheme::Road);
}

TraceTheme ThemeCycle::Draw() {
  // The swap refills the spent list and empties the used one. The last theme of one round can
  // therefore be the first of the next.
  if (avilThemes.empty()) avilThemes.swap(usedThemes);
  const TraceTheme theme = Random::Pick(avilThemes);
  std::erase(avilThemes, theme);
  usedThemes.push_back(theme);
  return theme;
}

void TrackAndTraceData::Describe(Schema& schema) {
  schema.Choice("name", &TrackAndTraceData::name, {"Train", "Road", "Water", "Plane"})
      .Field("width", &TrackAndTraceData::width)
      .Field("material", &TrackAndTraceData::_material)
      .Field("cap", &TrackAndTraceData::_startEndSprite)
      .Field("vergeColour", &TrackAndTraceData::vergeColour)
      .Field("vergeMaterial", &TrackAndTraceData::vergeMaterial)
      .Field("vergeCap", &TrackAndTraceData::vergeCap)
      .Field("modelColour", &TrackAndTraceData::modelColour)
      .Field("tapMark", &TrackAndTraceData::tapMark)
      .Field("vehicle", &TrackAndTraceData::_primaryMovingObject)
      .Field("trailer", &TrackAndTraceData::_secondaryMovingObject)
      .Field("joint", &TrackAndTraceData::_jointSprite);
}

void ThemeSpecificData::Describe(Schema& schema) {
  schema.Field("Particle", &ThemeSpecificData::Particle)
      .Field("DragClip", &ThemeSpecificData::DragClip)
      .Field("BG", &ThemeSpecificData::BG);
}

// The enum's own value cannot serve as the index: Road is 1 there but 0 here, by way of the
// default.
size_t TablePosition(TraceTheme theme) {
  switch (theme) {
    case TraceTheme::Train: return 1;
    case TraceTheme::Water: return 2;
    case TraceTheme::Plane: return 3;
    default: return 0;
  }
}

}  // namespace tovin
