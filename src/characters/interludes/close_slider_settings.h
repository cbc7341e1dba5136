#pragma once

#include "engine/scene/component.h"

namespace tovin {

// The settings of an interlude's close slider.
class CloseSliderSettings : public Component {
 public:
  static inline Ref<CloseSliderSettings> Instance;

  Ref<Object> BlackBackground, HandObj, slidermenu;
  bool isClose = false;

  static void Describe(Schema& schema);

 private:
  void OnCreate() override { Instance = this; }
};

}  // namespace tovin
