// The lion's reactions to a right answer, apart from the rig that plays them.
#pragma once

#include <string>
#include <vector>

namespace tovin {

// Each reaction once, in a shuffled order, before they are shuffled again.
struct ReactionBag {
  std::vector<std::string> lstTovinCorrectAnim;
  int correctAnimIndex_Tv = 0;

  std::string Next();
};

}  // namespace tovin
