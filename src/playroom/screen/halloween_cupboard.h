#pragma once

#include "engine/scene/component.h"

namespace tovin {

// The Halloween cupboard of the seasonal decoration: a tap lights it up or puts its light out, and the
// cupboard hops or plays its animation.
class HalloweenCupboard : public Component {
 public:
  Ref<Object> Hal_Light;
  float PoseY1 = 0;
  float PoseY2 = 0;

  static void Describe(Schema& schema);

  void LightUpHalloween(Ref<Object> clickedTransform);
};

}  // namespace tovin
