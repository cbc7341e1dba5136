#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Carries its object from one point to another along a path that bulges a little, differently each time.
class CurvedMover : public Component {
 public:
  float timeToTravel = 1;

  static void Describe(Schema& schema);

  // World positions. `seconds`, unless 0, becomes the new timeToTravel.
  void startAnimation(Vec2 start, Vec2 end, float seconds);

 private:
  Routine MoveToPosition(Vec2 start, Vec2 end);
};

}  // namespace tovin
