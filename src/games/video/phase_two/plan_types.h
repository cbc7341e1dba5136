// Stand-ins for the show's shared types until their homes exist.
#pragma once

#include <string>

#include "engine/core/colour.h"

namespace tovin {

enum class SpineCharacter { Tovin, Pella, Quindle, Sorra, None };

struct BGPetternInfo {
  int BGId = 0;
  std::string colorName;
  Colour colorCode1;
  Colour colorCode2;
  Colour colorCodeLetter;
  Colour colorLetterOutline;
  std::string BGPattern;
  std::string letterPattern;
};

}  // namespace tovin
