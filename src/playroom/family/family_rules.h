#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playroom/cast/character_state.h"

namespace tovin {

// The family room's rules for what comes next when an animation ends, kept apart from the scene so that they
// read as the tables they are and can be checked on their own.
namespace family {

inline constexpr char kIdle[] = "Idle";
inline constexpr char kIdleBlink[] = "Idle_EB";

inline constexpr char kHiLoopStart[] = "Hi/Hi_Loop_P";
inline constexpr char kHiLoop[] = "Hi/Hi_Loop";
inline constexpr char kHiLoopBlink[] = "Hi/Hi_Loop_EB";
inline constexpr char kHiLoopEnd[] = "Hi/Hi_Loop_R";

inline constexpr char kCatIdle[] = "Room_Game/Cat_N_Idle";
inline constexpr char kCatIdleBlink[] = "Room_Game/Cat_N_Idle_EB";
inline constexpr char kCatIdleLook[] = "Room_Game/Cat_N_Idle_E";
inline constexpr char kCatIdleEar[] = "Room_Game/Cat_N_Idle_Ear";

enum class Member { Father, Mother, Baby };

// The line a member acts while the lion introduces them, and the lines of their own that a tap may play.
struct MemberLines {
  std::string_view intro;
  std::vector<std::string_view> selfIntros;
};
const MemberLines& LinesOf(Member member);

// Shared by the three members: how far the greeting loop has gone.
struct GreetingCounters {
  int HiLoopCounter = 0;
  int HiBlinkCounter = 0;
};

// What a member does once `completed` has ended.
struct MemberTurn {
  std::string play;                     // Empty: nothing new plays.
  std::optional<CharacterState> state;  // The member's new state, when it changes.
  bool scheduleIdle = false;            // The idle routine is due again in a second.
};
MemberTurn AfterMemberAnimation(Member member, CharacterState state, int& idleCounter,
                                GreetingCounters& greeting, std::string_view completed);

// The greeting loop: three waves, a blink, three waves, a blink, three waves, and the paw down. Empty when
// `completed` is no part of it.
std::string NextGreeting(GreetingCounters& greeting, std::string_view completed);

// The cat's idle cycle: idle three times, blink, ear, then idle twice, blink, ear... Empty for anything else.
std::string NextCatIdle(int& counter, std::string_view completed);

// The cat's answer to a tap, by a draw from 0 to 4: one or two reactions, then her idle.
std::vector<std::string> CatTapReaction(int draw);
inline constexpr int kCatReactions = 5;

}  // namespace family
}  // namespace tovin
