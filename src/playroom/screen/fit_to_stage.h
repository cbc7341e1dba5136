#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Shrinks the lion's room about its middle on a window narrower than the room, so that every toy stays in
// view and within reach: the stage is as wide as the window, the room's things are placed for a long one.
//   <object name="Room" size="1090,640"><FitToStage/> ...
class FitToStage : public Component {
 public:
  static void Describe(Schema&) {}

 private:
  void OnLayout() override;

  float shownWidth_ = 0;
};

}  // namespace tovin
