/*
 * Looks up the scale and the place by two separate classifications of the same screen.
 */
#include "app/display/lion_placement.h"

#include "app/display/resolution_detector.h"

namespace tovin {

float LionPlacement::Scale() {
  switch (ResolutionDetector::ScreenClass()) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return 0.16f;
    case ScreenType::Tall: return 0.18f;
    case ScreenType::NormalTall: return 0.2f;
    default: return 0.22f;
  }
}

Vec2 LionPlacement::Position() {
  constexpr float kY = -206;
  // This classification has no ExtraWide: such a screen counts as Wide here. The default serves
  // Normal.
  switch (ResolutionDetector::SettingsScreenClass()) {
    case ScreenType::Tall: return {95, kY};
    case ScreenType::Wide: return {152, kY};
    case ScreenType::NormalTall: return {128, kY};
    default: return {146, kY};
  }
}

}  // namespace tovin
