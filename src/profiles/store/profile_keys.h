// Names that several parts of the profile store share.
#pragma once

#include <string>
#include <string_view>

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<std::string> kActiveProfile{"CurrentActiveFile", "",
                                                         "The name of the child who plays now."};
// Its key alone, for the store's own reads of whether one has ever been chosen.
inline constexpr std::string_view kActiveProfileKey = kActiveProfile.key;
inline constexpr const char* kIndexEntry = "StudentName";
inline constexpr const char* kEntriesContainer = "Prefference";

}  // namespace tovin
