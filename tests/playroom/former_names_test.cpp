/*
 * Looks up component types by the name a stored pack may hold and checks that a former name and
 * its present one lead to the same schema. The includes bring in the component classes whose
 * schemas the table refers to, and the lookup itself goes by text alone. A new renaming needs a
 * row here with both names.
 */
#include <gtest/gtest.h>

#include "characters/animation_event_relay.h"
#include "engine/scene/schema.h"
#include "playroom/cast/room_audio.h"
#include "playroom/cast/room_lion.h"
#include "playroom/family/family_room.h"
#include "playroom/friends/friends_room.h"
#include "playroom/screen/halloween_cupboard.h"
#include "playroom/screen/rooms_screen.h"

namespace tovin {
namespace {

// A pack that an older build fetched and kept names its components as they were then called.
TEST(StoredPackNames, EachFormerNameMakesTheComponentOfItsNewName) {
  const struct {
    const char* former;
    const char* now;
    const Schema& schema;
  } cases[] = {
      {"DovazEvadOrared", "RoomsScreen", Schema::Of<RoomsScreen>()},
      {"TovinRoomCharacterAnimations", "RoomLion", Schema::Of<RoomLion>()},
      {"TovinRoomAudioController", "RoomAudio", Schema::Of<RoomAudio>()},
      {"FamilyRoomAnimations", "FamilyRoom", Schema::Of<FamilyRoom>()},
      {"FreindsRoomAnimations", "FriendsRoom", Schema::Of<FriendsRoom>()},
      {"HalloweenTheme_Functionality", "HalloweenCupboard", Schema::Of<HalloweenCupboard>()},
      {"AnimationEventManager", "AnimationEventRelay", Schema::Of<AnimationEventRelay>()},
  };
  for (const auto& names : cases) {
    for (const char* name : {names.former, names.now}) {
      const ComponentType* type = ComponentType::Named(name);
      // Fatal, since the next line reads through the pointer; the first unknown name therefore
      // ends the whole test.
      ASSERT_NE(type, nullptr) << name;
      // Compares addresses, not contents: both names must reach the very schema object that
      // Schema::Of returns, which the row holds by reference.
      EXPECT_EQ(&type->GetSchema(), &names.schema) << name;
    }
  }
}

}  // namespace
}  // namespace tovin
