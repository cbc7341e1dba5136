// The routines of the scooter, the spring plane, the swing, the slide and the skate ramp.
#pragma once

#include "garden/toys/play_toy_routines.h"
#include "garden/toys/toy_routine.h"

namespace tovin::routines {

namespace scooter {
// The ride opens with kPaddle. At each completion the ride chain picks one of these three again or
// asks for the jump off, which is kHappyJumpingHalf.
inline constexpr std::string_view kRide = "Scooter/Tv_N_Scooter_Idle";
inline constexpr std::string_view kSpecial = "Scooter/Tv_N_Scooter_Idle_EB";
inline constexpr std::string_view kPaddle = "Scooter/Tv_N_Scooter_Idle_Paddle";
inline constexpr std::string_view kPlays[] = {kRide, kSpecial, kPaddle, kHappyJumpingHalf, kIdle};
}  // namespace scooter

namespace plane {
// A ride plays just one of these two, picked at random on entering, and the end of either starts
// the jump down.
inline constexpr std::string_view kFast = "swing- plane1/Tv_N_Plane_Fast";
inline constexpr std::string_view kSlow = "swing- plane1/Tv_N_Plane_Slow";
inline constexpr std::string_view kPlays[] = {kFast, kSlow, kHappyJumpingHalf, kIdle};
}  // namespace plane

namespace swing {
inline constexpr std::string_view kFront = "swing- plane1/Tv_N_Swing_Front";
inline constexpr std::string_view kFront2 = "swing- plane1/Tv_N_Swing_Front_2";
inline constexpr std::string_view kPlays[] = {kFront, kFront2, kHappyJumpingHalf, kIdle};
}  // namespace swing

namespace slide {
inline constexpr std::string_view kSitDown = "Sliding/Tv_N_Slidding_P";
inline constexpr std::string_view kDown = "Sliding/Tv_N_Slidding";
inline constexpr std::string_view kUp = "Sliding/Tv_N_Slidding_R";
// The slide is the one toy here that names neither happy jump.
inline constexpr std::string_view kPlays[] = {kSitDown, kDown, kUp, kIdle};
}  // namespace slide

namespace skate {
inline constexpr std::string_view kStart = "Toy_Garden/Tv_Skateboard_Slide_Left_To_Right_Start";
inline constexpr std::string_view kRide = "Toy_Garden/Tv_Skateboard_Slide_Left_To_Right";
inline constexpr std::string_view kEnd = "Toy_Garden/Tv_Skateboard_Slide_Left_To_Right_End";
// Just the last clip has a fixed successor; kStart and kRide have no link and are named in kPlays.
inline constexpr ChainLink kChain[] = {{kEnd, kHappyJumping}};
inline constexpr std::string_view kPlays[] = {kHanging_R, kStart, kRide, kIdle};
}  // namespace skate

// Empty braces mean that no succession is fixed here. The plane, for instance, tests the finished
// clip in its OnCompleted and plays the next one itself.
inline constexpr ToyRoutine kRideToys[] = {
    {"Scooter", {}, scooter::kPlays},
    {"Plane", {}, plane::kPlays},
    {"Swing", {}, swing::kPlays},
    {"Slide", {}, slide::kPlays},
    {"SkateRamp", skate::kChain, skate::kPlays},
};

}  // namespace tovin::routines
