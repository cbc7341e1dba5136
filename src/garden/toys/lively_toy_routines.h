// The routines of the wobble toy, the rocking horse, the radio, the trampoline and the piano.
#pragma once

#include "garden/toys/play_toy_routines.h"

namespace tovin::routines {

namespace wobble {
inline constexpr std::string_view kKick = "Toy_Garden/Woobly_Toy/Tv_Kick_Left";
inline constexpr std::string_view kPunch = "Toy_Garden/Woobly_Toy/Tv_punch_Left";
inline constexpr std::string_view kLaugh = "Toy_Garden/Woobly_Toy/Tv_Laugh_Left";
inline constexpr std::string_view kPlays[] = {kHanging_R, kKick, kPunch, kLaugh, kHappyJumping, kIdle};
}  // namespace wobble

// The horse's names are the same for both characters.
namespace horse {
inline constexpr std::string_view kIdle = "Toy_Garden/Sitting On Horse_Idle";
inline constexpr std::string_view kIdleEB = "Toy_Garden/Sitting On Horse_Idle_EB";
inline constexpr std::string_view kRide = "Toy_Garden/Sitting On Horse_2";
inline constexpr std::string_view kLastRide = "Toy_Garden/Sitting On Horse_3";
inline constexpr ChainLink kChain[] = {{kIdle, kIdleEB}, {kRide, kLastRide}};
inline constexpr std::string_view kPlays[] = {kHappyJumpingHalf, routines::kIdle};
}  // namespace horse

namespace radio {
inline constexpr std::string_view kDance = "Toy_Garden/1_Tv_Dance_Put_Your_Hands_To_Roll_Over";
inline constexpr std::string_view kPlays[] = {kDance, kIdle};
}  // namespace radio

namespace trampoline {
inline constexpr std::string_view kJumps = "Toy_Garden/Tv_Trampoline_3Jump";
inline constexpr std::string_view kPlays[] = {kHanging_R, kJumps, kJumpToIdle, kIdle};
// The trampoline's own skeleton.
inline constexpr std::string_view kBedJumps = "Tv_Trampoline_3Jump";
inline constexpr std::string_view kBedIdle = "Tv_Trampoline_Idle";
}  // namespace trampoline

namespace piano {
inline constexpr std::string_view kJump = "Toy_Garden/Tv_Piano_Jump";
inline constexpr std::string_view kPlays[] = {kHanging_R, kJump, kHappyJumping, kIdle};
}  // namespace piano

inline constexpr ToyRoutine kLivelyToys[] = {
    {"WoobleToy", {}, wobble::kPlays}, {"Horse", horse::kChain, horse::kPlays},
    {"Table", {}, radio::kPlays},      {"Trampoline", {}, trampoline::kPlays},
    {"Piano", {}, piano::kPlays},
};

}  // namespace tovin::routines
