// The lion's animations that more than one of his controllers plays.
#pragma once

#include <string_view>

namespace tovin::lion {

constexpr std::string_view kIdle = "Idle";
constexpr std::string_view kIdleBlink = "Idle_EB";
constexpr std::string_view kIdleWave = "Idle_New";
constexpr std::string_view kShowLetters = "Showing_Alphabets";
constexpr std::string_view kClap = "Clapping";
constexpr std::string_view kWhistle = "Blowing_Whistle";
constexpr std::string_view kDancePose = "Dance_Pose";
constexpr std::string_view kDanceLoop = "Dance_Loop";

// His idles go round this many times before he does something else.
constexpr int kPlainIdles = 4;

}  // namespace tovin::lion
