#include "playroom/screen/room_keys.h"

#include <array>

#include "engine/scene/schema.h"
#include "playroom/hub/tovin_room_animations.h"

namespace tovin {
namespace {

constexpr const char* kRooms = "Stage/Rooms/screen_Main";

// What a room is made of within the scroll: its own things and panel, and in the two end rooms the lion, who
// is tapped there as one of the room's characters.
std::array<const char*, 2> PartsOf(PresentRoom room) {
  switch (room) {
    case PresentRoom::FamilyRoom: return {"FamilyRoom", "TovinRoomLion"};
    case PresentRoom::FriendsRoom: return {"FriendsRoom", "TovinRoomLion"};
    case PresentRoom::TovinRoom: break;
  }
  return {"TovinRoom", "TovinRoomBottompanel"};
}

}  // namespace

TOVIN_COMPONENT(RoomKeys);

bool RoomKeys::CanStopAt(const Selectable& control) const {
  if (!ScreenNavigation::CanStopAt(control)) return false;
  const Ref<Object> rooms = Self().Find(kRooms);
  if (!rooms || !control.Self().IsInside(*rooms)) return true;
  for (const char* part : PartsOf(TovinRoomAnimations::LionsRoom())) {
    const Ref<Object> found = rooms->Find(part);
    if (found && control.Self().IsInside(*found)) return true;
  }
  return false;
}

}  // namespace tovin
