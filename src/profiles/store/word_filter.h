#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/run.h"
#include "engine/scene/routine.h"

namespace tovin {

// Words that letters drawn side by side must not spell, in any order of their letters.
class WordFilter {
 public:
  static const std::vector<std::string> lstRemovableWords;
  // False for every word until GeneratePossibilitiesOfWord has run.
  static bool SpellsRemovableWord(std::string_view letters);
  // Fills the orders a moment after it is started, away from the busy start of the game.
  static Routine GeneratePossibilitiesOfWord();

 private:
  // Every order of their letters, in lower case.
  static inline std::vector<std::string>& orders = PerRun<std::vector<std::string>>();
};

}  // namespace tovin
