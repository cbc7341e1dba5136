#include "garden/screen/garden_stage.h"

#include "engine/render/image.h"
#include "engine/scene/schema.h"

namespace tovin {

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
  for (const Ref<Image>& image : Self().GetAllInChildren<Image>()) image->Prepare();
}

}  // namespace tovin
