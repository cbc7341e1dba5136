#pragma once

#include "engine/scene/component.h"

namespace tovin {

// How long an effect should stay.
class EffectLifetime : public Component {
 public:
  float Delay = 0;

  static void Describe(Schema& schema);
};

}  // namespace tovin
