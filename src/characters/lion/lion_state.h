#pragma once

namespace tovin {

// What the shared lion is being used for.
enum class _TovinState {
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

}  // namespace tovin
