#pragma once

#include "engine/core/colour.h"
#include "engine/scene/component.h"

namespace tovin {

// Tints the keyboard's frame so that it stands out on the top screen.
class HighlightColour : public Component {
 public:
  static inline Ref<HighlightColour> Instance;

  Colour defaultColor;
  Colour SettingColor;
  Colour SettingColor_New;

  static void Describe(Schema& schema);
  void OnScreenStatusUpdatedEventFire(bool status, const std::string& screenName);

 private:
  void OnCreate() override;
};

}  // namespace tovin
