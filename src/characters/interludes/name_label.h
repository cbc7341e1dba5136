#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Shows and hides a character's name label.
class NameLabel : public Component {
 public:
  Ref<Object> char_name;

  static void Describe(Schema& schema);

  void EnableName();
  void DisableName();
};

}  // namespace tovin
