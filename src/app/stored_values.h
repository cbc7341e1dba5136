// The device values that the shared popups write and other rooms read.
#pragma once

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<int> kEarlyAccessOffered{
    "AlertNewAppQuibbet", 0,
    "1 once a grown-up was told of the maker's other game; the home screen's dot goes."};
// Written by the grown-ups' home tab too; nothing reads it back.
inline constexpr DeviceValue<int> kParentsVideosOffered{
    "IsYouTubeVideoWatched", 0, "1 once the grown-ups were offered the maker's videos."};

}  // namespace tovin
