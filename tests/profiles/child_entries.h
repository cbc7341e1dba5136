// An entry of a child's document that the profile tests write to tell one child's document from another's.
#pragma once

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr ChildValue<int> kGiftsEntry{"GiftCount", 0, "The gifts she has earned."};

}  // namespace tovin
