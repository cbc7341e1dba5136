// What each friend's finished animations mean to the friends room: which line ends a friend's turn and which
// leads on to the next, and which animation events voice which short sounds. Plain tables.
#pragma once

#include <string_view>
#include <vector>

namespace tovin {

struct FriendLines {
  std::string_view name;
  // The line that a tap gives; when it ends the friend is idle again.
  std::string_view selfIntro;
  // In the introduction, the "where did Quindle go" line leads on to this one.
  std::string_view wondering;
  std::string_view afterWondering;
  // In the introduction, these end the friend's part.
  std::vector<std::string_view> introEnds;
};

// Of "Pella", "Sorra" or "Quindle"; null for anyone else.
const FriendLines* LinesOf(std::string_view friendName);

// Whether the friend's event during that animation voices a sound.
bool VoicesCue(std::string_view friendName, std::string_view animation, std::string_view event);
// The room's clip for an event: its name without a leading "N2/".
std::string_view ClipOfCue(std::string_view event);

}  // namespace tovin
