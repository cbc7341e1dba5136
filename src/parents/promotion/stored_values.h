#pragma once

#include "profiles/stored/stored_value.h"

namespace tovin::promotion {

// Whether the pages of the other apps were looked at: until they are, their tabs wear a badge.
inline constexpr DeviceValue<int> kKidsAppsSeen{"MoreAppKidsClicked", 0,
                                                "1 once the kids' apps were looked at."};
inline constexpr DeviceValue<int> kParentsAppsSeen{"MoreAppParentClicked", 0,
                                                   "1 once the parents' apps were looked at."};

}  // namespace tovin::promotion
