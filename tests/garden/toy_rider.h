// What the tests of the scooter and the swinging and sliding toys share: a rig of short stand-ins for the
// riders' animations, and the child picking a rider up.
#pragma once

#include <string>

#include "engine/animation/skeleton/skeleton.h"
#include "garden/core/garden_state_info.h"
#include "stand_in_character.h"

namespace tovin::toy_rider {

inline constexpr const char* kDoll =
    R"svg(<svg><g id="root"><g id="arm-right" transform="translate(10,-50)"/></g></svg>)svg";

// The rabbit's form of lion's clips.
inline std::string RabbitClips(std::string clips) {
  for (size_t at = clips.find("Tv_"); at != std::string::npos; at = clips.find("Tv_", at))
    clips.replace(at, 3, "Px_");
  return clips;
}

// As the drag code picks a character up: a drag begins and the hold animation cuts in.
inline void PickUp(StandInCharacter& character) {
  character.SetCharacterBeginDragStatus()(character.CharacterTransform());
  character.status = Status::TummyDragActivity;
  character.CharcterSkeleton()->Play(
      GardenStateInfo::GetActivityWithPrefix(&character, "Toy_Garden/Tv_Hanging_P"));
}

}  // namespace tovin::toy_rider
