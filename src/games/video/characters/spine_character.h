#pragma once

#include <string_view>

namespace tovin {

// The four friends of the video lessons. Their objects in a content are named "Spine" and the value's name.
enum class SpineCharacter { Tovin = 0, Pella = 1, Quindle = 2, Sorra = 3, None = 4 };

constexpr std::string_view NameOf(SpineCharacter character) {
  switch (character) {
    case SpineCharacter::Tovin: return "Tovin";
    case SpineCharacter::Pella: return "Pella";
    case SpineCharacter::Quindle: return "Quindle";
    case SpineCharacter::Sorra: return "Sorra";
    case SpineCharacter::None: break;
  }
  return "None";
}

}  // namespace tovin
