// What the room lion does when one of his animations ends: plain rules, applied by
// RoomLion.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tovin {

namespace lion_chain {

inline constexpr const char* kIdle = "Room_Game/Tv_N_Idle";
inline constexpr const char* kIdleBlink = "Room_Game/Tv_N_Idle_EB";
inline constexpr const char* kTouchPrefix = "Intro/Tovin_Room_Touch/";
inline constexpr const char* kHiImTovin = "Intro/Tovin_Room_Touch/Tv_Hi_I'm_Tovin";
inline constexpr const char* kHi = "Intro/Tovin_Room_Touch/Tv_Hi";
inline constexpr const char* kWondering = "Intro/Tovin_Room_Touch/Tv_Wondering";
inline constexpr const char* kAnyTouch = "Tovin_Room_Touch";
inline constexpr const char* kAskName = "Room_Game/Friends/Tv_N_Do you remember my name";
inline constexpr const char* kSpellName = "Room_Game/Friends/Tv_N_Yes I am Tovin T O V I N";

// In the hub, the idle count at which he greets, wonders, says hi and spells his name.
inline constexpr int kGreetAt = 1;
inline constexpr int kWonderAt = 10;
inline constexpr int kHiAt = 15;
inline constexpr int kNameAt = 20;
// In the other rooms, the count from which an idle ends in a blink.
inline constexpr int kBlinkFrom = 3;

}  // namespace lion_chain

// What he knows when an animation ends.
struct LionSituation {
  bool inHub = true;
  bool buttonsClickable = true;
  int idleCounter = 0;
  bool nameRoutineDone = false;  // IsIdealAnimationCompete
};

// The lines he may speak as he starts a greeting.
enum class LionLine { None, HiImTovin, Hi };

// What to do, in this order: each field left as it is does nothing.
struct LionReaction {
  std::optional<int> counterBefore;  // Set before anything plays.
  bool restoreScale = false;
  bool hideBigBlock = false;
  bool hideRadio = false;
  bool hideBlock = false;
  bool startNameRoutine = false;
  bool endFriendsDance = false;
  // Empty plays nothing.
  std::string play;
  bool clearTracks = false;
  bool loop = false;
  LionLine line = LionLine::None;
  bool freeButtons = false;
  std::optional<int> counterAfter;
  // The name that was matched, with every touch reaction as one, and what to log of it.
  std::string matched;
  std::string logLine;
  bool logAsError = false;
};

// Every touch reaction but the three greetings counts as one.
std::string ChainKey(std::string_view completed);
LionReaction LionAfter(std::string_view completed, const LionSituation& situation);

}  // namespace tovin
