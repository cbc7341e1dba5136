#pragma once

#include "engine/scene/component.h"

namespace tovin {

// On a decoration that belongs to some seasons only: each time it becomes active it shows itself, or hides,
// by its flag for the season that the game is dressed in.
//   <ThemeVisibility Regular_isActive="false" WinterTheme_isActive="true"/>
class ThemeVisibility : public Component {
 public:
  bool Regular_isActive = true;
  bool OtherTheme_isActive = false;
  bool EasterTheme_isActive = false;
  bool EnvironmentDayTheme_isActive = false;
  bool WinterTheme_isActive = false;

  static void Describe(Schema& schema);

 private:
  void OnActivate() override;
};

}  // namespace tovin
