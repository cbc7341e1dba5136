#pragma once

#include "profiles/records/child_records.h"

namespace tovin::promotion {

// Whether the pages of the other apps were looked at: until they are, their tabs wear a badge.
inline constexpr const DeviceValue<int>& kKidsAppsSeen = ::tovin::kKidsAppsSeen;
inline constexpr const DeviceValue<int>& kParentsAppsSeen = ::tovin::kParentsAppsSeen;

}  // namespace tovin::promotion
