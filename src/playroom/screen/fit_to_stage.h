#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace tovin {

// Shrinks a room's things about their middle on a window narrower than they stand, so that every toy stays
// in view and within reach: the stage is as wide as the window, the rooms' things are placed for a long one.
// The object is as wide as what it holds; the walls stand outside it and keep their size.
//   <object name="Room" size="1090,640"><FitToStage/> ...
// A character who walks from room to room, outside them, is shrunk as a room of the given width is, so
// that he stands as tall beside the others as on a long window:
//   <object name="Tovin" pivot="bottom"><FitToStage roomWidth="1090"/> ...
class FitToStage : public Component {
 public:
  float roomWidth = 0;  // Its own width when 0.

  static void Describe(Schema& schema);
  static float ScaleFor(float stageWidth, float roomWidth);

 private:
  void OnLayout() override;

  float shownWidth_ = 0;
  Vec2 authoredScale_;
};

}  // namespace tovin
