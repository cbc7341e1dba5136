// The routines of the bench, the balloon stand, the bath tub, the bouncy ball, the carpet, the football and
// the car.
#pragma once

#include "garden/toys/toy_routine.h"

namespace tovin::routines {

// Shared endings and rests, the characters' own.
inline constexpr std::string_view kIdle = "Idle";
// A nested namespace that declares its own kIdle hides this one and has to write routines::kIdle,
// as the horse's list does. The namespaces below declare none, so they reach it unqualified.
inline constexpr std::string_view kIdleEB = "Idle_EB";
inline constexpr std::string_view kIdleNew = "Idle_New";
inline constexpr std::string_view kHanging_R = "Toy_Garden/Tv_Hanging_R";
inline constexpr std::string_view kHappyJumping = "Toy_Garden/Happy_Jumping";
// The scooter and the plane take the completion of this clip as the end of the visit and go on to
// kIdle from there.
inline constexpr std::string_view kHappyJumpingHalf = "Toy_Garden/Happy_Jumping_Half_2";
inline constexpr std::string_view kJumpToIdle = "Toy_Garden/Tv_Trampoline_3Jump_To_Idle";

namespace bench {
inline constexpr std::string_view kSeatIdle = "Toy_Garden/Tv_Seat_Idle";
inline constexpr std::string_view kWondering = "Toy_Garden/Tv_Seat_Wondering";
// Each pair is a finished clip and the one that follows it. The second name of a link is the first
// of the next, so the run goes unbroken from kSeatIdle to kWondering, and a clip put in between
// has to appear in both places.
inline constexpr ChainLink kChain[] = {
    {kSeatIdle, "Toy_Garden/Tv_Seat_Idle_EB"},
    {"Toy_Garden/Tv_Seat_Idle_EB", "Toy_Garden/Tv_Seat_Sleep"},
    {"Toy_Garden/Tv_Seat_Sleep", "Toy_Garden/Tv_Seat_Sleep_Feather"},
    {"Toy_Garden/Tv_Seat_Sleep_Feather", "Toy_Garden/Tv_Seat_Sleep_Feather_Sneez"},
    {"Toy_Garden/Tv_Seat_Sleep_Feather_Sneez", kWondering},
};
inline constexpr std::string_view kPlays[] = {kHappyJumpingHalf};
}  // namespace bench

namespace balloons {
inline constexpr std::string_view kLook = "Toy_Garden/Pop balloons/Tv_Look_To_Balloon";
inline constexpr std::string_view kPinOut = "Toy_Garden/Pop balloons/Tv_Pinout_&_Pop_Balloon";
inline constexpr std::string_view kPointing = "Toy_Garden/Pop balloons/Tv_Popping_Pointing_Idle";
inline constexpr std::string_view kPointingToIdle = "Toy_Garden/Pop balloons/Tv_Popping_Pointing_To_Idle";
// Two separate runs: kHanging_R leads to kLook and stops, since no link starts there, and kPinOut
// leads through kPointing to kPointingToIdle. No link leads to kPinOut, so it is listed in kPlays.
inline constexpr ChainLink kChain[] = {
    {kHanging_R, kLook},
    {kPinOut, kPointing},
    {kPointing, kPointingToIdle},
};
// The waiting loop, each step taken only while ropes are left.
inline constexpr ChainLink kWaiting[] = {
    {kPointingToIdle, kIdle},
    {kIdle, kIdleEB},
    {kIdleEB, kIdleNew},
    {kIdleNew, kPointing},
};
inline constexpr std::string_view kPlays[] = {kPinOut, kHappyJumping};
}  // namespace balloons

namespace bath {
inline constexpr std::string_view kBath = "Toy_Garden/Tv_Bath_Tube";
inline constexpr std::string_view kLoop = "Toy_Garden/Tv_Bath_Tube_Loop";
inline constexpr ChainLink kChain[] = {{kHanging_R, kBath}};
// The chain ends at kBath, so kLoop is not reached by a link and is named here.
inline constexpr std::string_view kPlays[] = {kLoop, kJumpToIdle, kHappyJumping};
}  // namespace bath

namespace bouncy {
inline constexpr std::string_view kJump = "Big_Ball/Tv_Ball_Jump";
inline constexpr std::string_view kPlays[] = {kJump, kHappyJumpingHalf};
}  // namespace bouncy

namespace carpet {
inline constexpr std::string_view kThrow = "Toy_Garden/Tv_Throw_Plane2";
inline constexpr std::string_view kPlays[] = {kHanging_R, kThrow, kHappyJumping};
}  // namespace carpet

namespace football {
inline constexpr std::string_view kKick = "Toy_Garden/Tv_Football_Kick";
inline constexpr std::string_view kPlays[] = {kKick, kHappyJumping};
}  // namespace football

namespace car {
inline constexpr std::string_view kDrive = "Toy_Garden/Tv_Car_Drive";
inline constexpr std::string_view kDriveLoop = "Toy_Garden/Tv_Car_Drive_EB";
inline constexpr std::string_view kPlays[] = {kDrive, kDriveLoop, kHappyJumpingHalf, kIdle};
}  // namespace car

// The balloon stand's waiting links close into a loop only with the help of its first row: kIdle,
// kIdleEB, kIdleNew, kPointing, then kPointingToIdle by the link in kChain, and kIdle again.
inline constexpr ToyRoutine kPlayToys[] = {
    {"Bench", bench::kChain, bench::kPlays},
    {"BallonStand", balloons::kChain, balloons::kPlays},
    {"BallonStand waiting", balloons::kWaiting, {}},
    {"BathTub", bath::kChain, bath::kPlays},
    {"BouncyBall", {}, bouncy::kPlays},
    {"Carpet", {}, carpet::kPlays},
    {"FootBall", {}, football::kPlays},
    {"Car", {}, car::kPlays},
};

}  // namespace tovin::routines
