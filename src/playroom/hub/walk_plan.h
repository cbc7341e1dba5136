// Where and how long the lion walks between the three rooms, and where the scroll then rests: plain rules.
#pragma once

#include "app/display/resolution_detector.h"
#include "engine/core/geometry.h"

namespace tovin {

// The room the lion is in.
enum class PresentRoom { TovinRoom, FriendsRoom, FamilyRoom };

namespace walk_plan {

inline constexpr float kFromHubSeconds = 3.8f;
inline constexpr float kAcrossSeconds = 7.1f;
inline constexpr float kHomeSeconds = 3.8f;
// The scroll content sets off this much after the lion.
inline constexpr float kContentLag = 0.3f;
// Input stays locked this much longer than a walk to a room, and this long on the way home.
inline constexpr float kLockBeyondWalk = 0.3f;
inline constexpr float kHomeLockSeconds = 4;
// The walk home turns into its last steps this long after it began.
inline constexpr float kHomeTurnSeconds = 3.4f;
inline constexpr Vec2 kHomeSpot = {0, -190};
inline constexpr float kFamilyY = -195;
inline constexpr float kFriendsY = -216;
inline constexpr float kFriendsExtraOnLongScreens = 50;
// Where the content stands to show each room, and the scroll position that goes with it.
inline constexpr Vec2 kFriendsContent = {-1200, 0};
inline constexpr Vec2 kFamilyContent = {1150, 0};
inline constexpr float kTallScale = 0.8f;

}  // namespace walk_plan

// 3.8 s from the hub, 7.1 s from one room across to the other.
float WalkSeconds(PresentRoom from);
// The classes on which the lion walks smaller and the friends room scrolls to 0.9.
bool IsTallClass(ScreenType type);
float TovinScaleFor(ScreenType type);
Vec2 FamilyStop(float familyCentreX, float offset);
// `fit` is how far the friends room's things are drawn in about its middle on this window; the offset is
// given fitted already.
Vec2 FriendsStop(float friendsCentreX, float offset, ScreenType type, float fit = 1);
// The horizontal scroll position that shows the friends room.
float FriendsScrollPosition(ScreenType type);

}  // namespace tovin
