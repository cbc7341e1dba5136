#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovin {

struct TouchReaction {
  std::string name;  // Without kTouchReactions.
  float lockSeconds = 0;
};

// How the lion answers a touch on an area such as "Ray_Tummy", given his reactions so far, oldest first.
// An unknown area gives a name that no animation has.
TouchReaction ChooseTouchReaction(std::string_view area, const std::vector<std::string>& played);

}  // namespace tovin
