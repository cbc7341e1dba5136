#pragma once

#include "engine/scene/component.h"

namespace tovin {

class ScrollHandler;

// Keeps the garden's scroll switch for those that find it here, and the lion's pace.
class GardenScrollSwitch : public Component {
 public:
  static inline Ref<GardenScrollSwitch> Instance;

  Ref<ScrollHandler> scrollHandler;
  float SpeedofTovin = 1;

  static void Describe(Schema& schema);
  void EnableDisableScrollHandle(bool IsEnable);

 private:
  void OnCreate() override;
};

}  // namespace tovin
