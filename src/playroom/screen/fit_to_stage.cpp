/*
 * Shrinks an object until its width fits the stage, and never enlarges it. A layout that finds a
 * new stage width scales afresh from the scale first found, so repeated resizes do not compound.
 */
#include "playroom/screen/fit_to_stage.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "playroom/screen/rooms_screen.h"

namespace tovin {

TOVIN_COMPONENT(FitToStage);

void FitToStage::Describe(Schema& schema) { schema.Field("roomWidth", &FitToStage::roomWidth); }

float FitToStage::ScaleFor(float stageWidth, float roomWidth) {
  // A room 1090 wide on a stage of 872 gets 0.8; a width of 0 gives 1 instead of a division by
  // zero.
  return roomWidth > 0 ? std::min(1.f, stageWidth / roomWidth) : 1;
}

void FitToStage::OnLayout() {
  const Ref<RoomsScreen>& screen = RoomsScreen::Instance;
  if (!screen || !screen->Stage) return;
  const float stageWidth = screen->Stage->Size().x;
  if (stageWidth == shownWidth_) return;
  // The scale it was given is what it has on a window long enough.
  if (shownWidth_ == 0) authoredScale_ = Self().scale;
  shownWidth_ = stageWidth;
  const float scale = ScaleFor(stageWidth, roomWidth > 0 ? roomWidth : Self().Size().x);
  Self().scale = authoredScale_ * scale;
}

}  // namespace tovin
