/*
 * Answers the friends room's questions about animation names from two constant tables. One table
 * gives the lines that move a friend on or end a turn, and FriendsRoom::OnFriendCompleted reads it
 * through LinesOf. The other says which events sound during which animation.
 * FriendsRoom::OnFriendCue asks VoicesCue first and only then ClipOfCue, which does not check that
 * the event is listed.
 */
#include "playroom/friends/friend_lines.h"

#include <algorithm>
#include <array>

namespace tovin {
namespace {

// Built on the first call and kept for the rest of the run, so pointers handed out by LinesOf stay
// good. A friend's afterWondering line must also stand in introEnds, or the friend would stay in
// the Intro state after it.
const std::array<FriendLines, 3>& AllLines() {
  static const std::array<FriendLines, 3> lines{{
      {"Pella",
       "Room_Game/Px_N_Im Pella Dancing makes",
       "Room_Game/Px_N_This is.. wait where did Quindle go",
       "Room_Game/Px_N_This is Quindle Hes always",
       {"Room_Game/Px_N_This is Quindle Hes always", "Room_Game/Px_N_This is my Friend Pella She",
        "Room_Game/N/Px_N_My name is Tovin and we are"}},
      {"Sorra",
       "Room_Game/Sq_Im Sorra I love dressing up and",
       "Room_Game/Sq_This is.. wait where did Quindle go",
       "Room_Game/Sq_This is Quindle Hes always",
       {"Room_Game/Sq_This is Quindle Hes always", "Room_Game/Sq_Heres Sorra She always",
        "Room_Game/N/Sq_My name is Tovin and we are"}},
      {"Quindle",
       "Room_Game/Q1_N_Im Quindle Ready to laugh and",
       "Room_Game/Q1_N_This is.. wait where did Quindle go",
       "Room_Game/Q1_N_This is Quindle Hes always",
       {"Room_Game/Q1_N_This is Quindle Hes always", "Room_Game/N/Q1_N_My name is Tovin and we are"}},
  }};
  return lines;
}

// The events that sound during one animation of one friend.
struct Cue {
  std::string_view friendName;
  std::string_view animation;
  std::vector<std::string_view> events;
};

// An animation without a row is silent, and so is an event not listed in its row. Names must match
// exactly: "N2/Sq_Tease01_Loop" is the animation, "N2/Sq_Tease01" its event.
const std::vector<Cue>& Cues() {
  static const std::vector<Cue> cues{
      {"Quindle", "Q1_Yeahh", {"Quindle_Yehhh"}},
      {"Quindle", "Front_Hi", {"Quindle_Hello"}},
      {"Quindle", "Look_Left", {"Quindle_Blink"}},
      {"Quindle", "Room_Game/N/Q1_N_My name is Tovin and we are", {"Quindle_Blink", "Quindle_Whoohhh"}},
      {"Quindle", "Room_Game/N/Q1_N_This is Quindle the Bear", {"Quindle_Hello"}},
      {"Quindle", "Q1_N_Laugh", {"Quindle_Laugh"}},
      {"Quindle", "Room_Game/Q1_N_This is Quindle Hes always", {"Quindle_Blink", "Quindle_Laugh_1"}},
      {"Quindle", "Room_Game/Q1_N_This is.. wait where did Quindle go", {"Quindle_Laugh_2"}},
      {"Quindle", "N2/Q1_Tease_01", {"N2/Q1_Tease_01"}},
      {"Quindle", "N2/Q1_Tease", {"N2/Q1_Tease"}},
      {"Sorra", "Front_Hi", {"Hey"}},
      {"Sorra", "Sq_Yeahh", {"Sorra_Yeahhh"}},
      {"Sorra", "Room_Game/N/Sq_This is Sorra the Cat", {"Hi_Sorra"}},
      {"Sorra", "Sq_laugh_Look_Quindle", {"Sorra_laugh"}},
      {"Sorra",
       "Room_Game/Sq_This is.. wait where did Quindle go",
       {"Sorra_Blink", "Sorra_Ohh", "Sorra_laugh1"}},
      {"Sorra", "Room_Game/Sq_This is Quindle Hes always", {"Sorra_Blink"}},
      {"Sorra", "N2/Sq_Tease01_Loop", {"N2/Sq_Tease01"}},
      {"Pella", "Room_Game/N/Px_N_My name is Tovin and we are", {"Pella_Yaaaa", "Pella_Blink"}},
      {"Pella", "Room_Game/N/Px_N_This is Pella the Rabbit", {"Pella_Blink", "Pella_hi"}},
      {"Pella", "Px_N_Laugh_To_Quindle", {"Pella_Laugh"}},
      {"Pella",
       "Room_Game/Px_N_This is.. wait where did Quindle go",
       {"Pella_Blink", "Pella_Ummmmm", "Pella_Ohh_1"}},
      {"Pella", "Room_Game/Px_N_This is Quindle Hes always", {"Pella_Laugh_1"}},
      {"Pella", "Room_Game/Px_N_This is my Friend Pella She", {"Pella_Laugh_1", "Pella_Blink"}},
      {"Pella", "N2/Px_N_Tease01_Loop", {"N2/Px_N_Tease01"}},
      {"Pella", "N2/Px_N_Expression_02", {"N2/Px_N_Expression_02"}},
  };
  return cues;
}

}  // namespace

const FriendLines* LinesOf(std::string_view friendName) {
  for (const FriendLines& lines : AllLines())
    if (lines.name == friendName) return &lines;
  return nullptr;
}

// All three must agree in one row. "Quindle_Blink" sounds during Quindle's "Look_Left" but not
// during his "Front_Hi", which lists only "Quindle_Hello".
bool VoicesCue(std::string_view friendName, std::string_view animation, std::string_view event) {
  return std::ranges::any_of(Cues(), [&](const Cue& cue) {
    return cue.friendName == friendName && cue.animation == animation &&
           std::ranges::count(cue.events, event) > 0;
  });
}

// "N2/Q1_Tease" gives "Q1_Tease", the key that FriendsRoom::ClipNamed knows, while "Hey" comes
// back unchanged. The result views the caller's characters, so the event must outlive it.
std::string_view ClipOfCue(std::string_view event) {
  constexpr std::string_view kShared = "N2/";
  return event.starts_with(kShared) ? event.substr(kShared.size()) : event;
}

}  // namespace tovin
