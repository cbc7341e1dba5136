#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Shrinks a room's things about their middle on a window narrower than they stand, so that every toy stays
// in view and within reach: the stage is as wide as the window, the rooms' things are placed for a long one.
// The object is as wide as what it holds; the walls stand outside it and keep their size.
//   <object name="Room" size="1090,640"><FitToStage/> ...
class FitToStage : public Component {
 public:
  static void Describe(Schema&) {}

 private:
  void OnLayout() override;

  float shownWidth_ = 0;
};

}  // namespace tovin
