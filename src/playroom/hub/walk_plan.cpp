#include "playroom/hub/walk_plan.h"

namespace tovin {

float WalkSeconds(PresentRoom from) {
  return from == PresentRoom::TovinRoom ? walk_plan::kFromHubSeconds : walk_plan::kAcrossSeconds;
}

bool IsTallClass(ScreenType type) {
  return type == ScreenType::NearSquare || type == ScreenType::ExtraTall || type == ScreenType::Tall ||
         type == ScreenType::NormalTall;
}

float TovinScaleFor(ScreenType type) { return IsTallClass(type) ? walk_plan::kTallScale : 1; }

Vec2 FamilyStop(float familyCentreX, float offset) { return {familyCentreX + offset, walk_plan::kFamilyY}; }

// The longest screens show more of the room, so he stops a little further in; the normal tall ones do not.
// He stands on the rug beside his friends however far the room is drawn in, not on the toys before them.
Vec2 FriendsStop(float friendsCentreX, float offset, ScreenType type, float fit) {
  const bool longer = IsTallClass(type) && type != ScreenType::NormalTall;
  return {friendsCentreX - offset + (longer ? walk_plan::kFriendsExtraOnLongScreens * fit : 0),
          walk_plan::kFriendsY * fit};
}

float FriendsScrollPosition(ScreenType type) { return IsTallClass(type) ? 0.9f : 1; }

}  // namespace tovin
