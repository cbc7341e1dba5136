/*
 * Hides its object on activation if the flag for the active season is off. It does not listen for
 * a change of season, so a new one takes effect at the next activation, and an object that has
 * hidden itself has to be activated again from elsewhere.
 */
#include "localisation/seasons/theme_visibility.h"

#include "app/settings/session.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(ThemeVisibility);
TOVIN_COMPONENT_FORMERLY(ThemeVisibility, ObjectThemeData);

void ThemeVisibility::Describe(Schema& schema) {
  schema.Field("Regular_isActive", &ThemeVisibility::Regular_isActive)
      .Field("OtherTheme_isActive", &ThemeVisibility::OtherTheme_isActive)
      .Field("EasterTheme_isActive", &ThemeVisibility::EasterTheme_isActive)
      .Field("EnvironmentDayTheme_isActive", &ThemeVisibility::EnvironmentDayTheme_isActive)
      .Field("WinterTheme_isActive", &ThemeVisibility::WinterTheme_isActive);
}

void ThemeVisibility::OnActivate() {
  // The switch has no default, so a season without a case here falls back to the regular flag.
  bool shown = Regular_isActive;
  switch (Session::ActiveTheme) {
    case Themes::Regular: shown = Regular_isActive; break;
    case Themes::Other: shown = OtherTheme_isActive; break;
    case Themes::Easter: shown = EasterTheme_isActive; break;
    case Themes::EnvironmentDay: shown = EnvironmentDayTheme_isActive; break;
    case Themes::WinterTheme: shown = WinterTheme_isActive; break;
  }
  // Hiding from inside activation: the object stays as the season wants it.
  if (!shown) Self().SetActive(false);
}

}  // namespace tovin
