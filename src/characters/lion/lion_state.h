#pragma once

namespace tovin {

// What the shared lion is being used for.
enum class SharedLionUse {
  None,
  LoadingScreen,
  TovinTouch,
  Jump,
  Brush,
  BalloonPop,
  BalloonRelease,
  PeekBoo,
  GiftScreen,
  FindTovinInGift,
  Trampoline,
  MeetFriends,
  MeetFamily
};

// His animation whenever he has nothing else to do.
constexpr const char* kLionIdle = "Intro/Idle";
// How the names of his reactions to a touch begin.
constexpr const char* kTouchReactions = "Intro/Tovin_Room_Touch/";

}  // namespace tovin
