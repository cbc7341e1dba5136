/*
 * Holds three fixed dances, each with an opening, a run of steps and a closing animation, and
 * hands them out by number.
 */
#include "playroom/friends/dance_sets.h"

#include <algorithm>

namespace tovin {
namespace {

// Named because the runs repeat them; openings and closings occur once and are written in place.
constexpr std::string_view kHip = "Room_Game/Dance/Dance_HipMove";
constexpr std::string_view kHipEnd = "Room_Game/Dance/Dance_HipMove_EB";
constexpr std::string_view kPenguin = "Room_Game/Dance/Dance_Legs_Up_Penguin";
constexpr std::string_view kPenguinEnd = "Room_Game/Dance/Dance_Legs_Up_Penguin_EB";
constexpr std::string_view kJump = "Room_Game/Dance/Jump_Dance";
constexpr std::string_view kJumpEnd = "Room_Game/Dance/Jump_Dance_EB";

// Built at the first call and shared afterwards.
const std::array<DanceSet, 3>& Sets() {
  static const std::array<DanceSet, 3> sets{{
      {"Room_Game/Dance/Dance_HipMove_P",
       {kHip, kHip, kHipEnd, kHip, kHip, kHipEnd},
       "Room_Game/Dance/Dance_HipMove_R"},
      {"Room_Game/Dance/Dance_Legs_Up_Penguin_P",
       {kPenguin, kPenguinEnd, kPenguin, kPenguinEnd},
       "Room_Game/Dance/Dance_Legs_Up_Penguin_R"},
      {"Room_Game/Dance/Jump_Dance_P",
       {kJump, kJump, kJumpEnd, kJump, kJump, kJumpEnd},
       "Room_Game/Dance/Jump_Dance_R"},
  }};
  return sets;
}

}  // namespace

// Numbers count from 1 and are clamped: 0 gives the first set, 2 the second, 7 the third.
const DanceSet& DanceSetFor(int number) { return Sets()[std::clamp(number, 1, 3) - 1]; }

}  // namespace tovin
