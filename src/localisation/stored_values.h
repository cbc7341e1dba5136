// The device values the localisation writes for the next start and for the screens that come before it.
#pragma once

#include <string>

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<std::string> kSavedUiLanguage{"currentLocaleCode", "EN",
                                                           "The code of the language the game speaks."};
inline constexpr DeviceValue<std::string> kDeviceLanguage{
    "getDeviceSystemLanguage", "EN", "The device's language as the latest start found it, if it is offered."};
// Shown by the next start before there are any texts to look up.
inline constexpr DeviceValue<std::string> kLoadingCaption{
    "DisplayLoadingScreen", "Loading...", "The loading screen's caption, in the game's language."};
inline constexpr DeviceValue<std::string> kLoadingCaptionLanguage{
    "DisplayLoadingScreenLocale", "EN", "The code of the language the loading screen's caption is in."};

}  // namespace tovin
