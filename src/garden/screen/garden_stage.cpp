#include "garden/screen/garden_stage.h"

#include <algorithm>

#include "engine/animation/prepare_shown.h"
#include "engine/scene/schema.h"

namespace tovin {

namespace {

constexpr const char* kContent = "Content";
constexpr const char* kScenery = "Backdrop";
// They make their own looks ahead, and carry covers and arrows that come and go at other sizes.
constexpr const char* kCharacters[] = {"Tovin", "Pella"};

bool IsCharacter(const Object& object) { return std::ranges::count(kCharacters, object.name) > 0; }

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
  const Ref<Object> content = Self().Find(kContent);
  if (!content) return;
  // The scenery first, as a scroll shows most of it soonest; then the toys and decor as they stand. What
  // is hidden now would be made at a size it may never show.
  if (const Ref<Object> scenery = content->Find(kScenery)) PrepareShown(*scenery);
  for (const Ref<Object>& child : content->Children()) {
    if (child->name != kScenery && !IsCharacter(*child)) PrepareShown(*child);
  }
}

}  // namespace tovin
