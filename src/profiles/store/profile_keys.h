// Names that several parts of the profile store share.
#pragma once

namespace tovin {

inline constexpr const char* kActiveProfileKey = "CurrentActiveFile";
inline constexpr const char* kIndexEntry = "StudentName";
inline constexpr const char* kEntriesContainer = "Prefference";

}  // namespace tovin
