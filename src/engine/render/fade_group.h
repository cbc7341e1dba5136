#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Fades its object and everything under it. Nested groups multiply; a disabled one does nothing.
class FadeGroup : public Component {
 public:
  float alpha = 1;
  // Off: presses pass through the subtree. Alpha alone never does that.
  bool blocksPresses = true;
  // Off: the controls in the subtree do not react.
  bool interactable = true;

  static void Describe(Schema& schema);
  // Whether no group on or above the object forbids it.
  static bool AllowsInteraction(const Object& object);
};

}  // namespace tovin
