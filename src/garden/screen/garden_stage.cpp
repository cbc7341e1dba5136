#include "garden/screen/garden_stage.h"

#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {

namespace {

constexpr const char* kScenery = "Content/Backdrop";

}  // namespace

TOVIN_COMPONENT(GardenStage);

void GardenStage::UpdateResolution() {
  const Ref<Object> parent = Self().Parent();
  if (!parent) return;
  const Vec2 room = parent->Size();
  if (room.y <= 0) return;
  const float scale = room.y / kHeight;
  Self().scale = {scale, scale};
  Self().SetSize({room.x / scale, kHeight});
  if (scale == std::exchange(preparedScale_, scale)) return;
  // Only the scenery: the toys and characters make their own ahead, and the covers and arrows that come and
  // go at other sizes would take its place and its memory for nothing.
  const Ref<Object> scenery = Self().Find(kScenery);
  if (!scenery) return;
  for (const Ref<Image>& image : scenery->GetAllInChildren<Image>()) image->Prepare();
}

}  // namespace tovin
