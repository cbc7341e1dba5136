// Entries of a child's document that the profile tests write to tell one child's document from another's.
#pragma once

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr ChildValue<int> kGiftsEntry{"GiftCount", 0, "The gifts she has earned."};
inline constexpr ChildValue<int> kMusicOffEntry{"isMusic", 0, "1 while her music is off."};
inline constexpr ChildValue<int> kSoundOffEntry{"isSound", 0, "1 while her sounds are off."};

}  // namespace tovin
