/*
 * Deals names from a list in shuffled rounds, with the index as its memory between calls; an empty
 * list gives an empty string.
 */
#include "games/arcade/submarine/reaction_bag.h"

#include "engine/core/random.h"

namespace tovin {

std::string ReactionBag::Next() {
  if (lstTovinCorrectAnim.empty()) return {};
  if (correctAnimIndex_Tv >= static_cast<int>(lstTovinCorrectAnim.size())) correctAnimIndex_Tv = 0;
  // Index 0 marks a new round: three names go out at 0, 1 and 2, and the fourth call shuffles
  // again.
  if (correctAnimIndex_Tv == 0) Random::Shuffle(lstTovinCorrectAnim);
  return lstTovinCorrectAnim[correctAnimIndex_Tv++];
}

}  // namespace tovin
