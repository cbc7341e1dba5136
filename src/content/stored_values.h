#pragma once

#include <string>

#include "profiles/stored/stored_value.h"

namespace tovin {

// The device's memory of the language packs: which one is in use and how its latest download went.
inline constexpr DeviceValue<std::string> kLanguagePackInUse{
    "OtherLanguageIs", "sound_en", "The sound pack of the language the game speaks."};
inline constexpr DeviceValue<std::string> kLanguageAfterDownload{
    "GameLanguageAfterDownload", "", "The language code the game takes up once its pack has been announced."};
inline constexpr DeviceValue<std::string> kLanguageChosenForDownload{
    "SelectedLanguageForDownload", "", "The language code the family chose last, whose pack is being had."};
inline constexpr DeviceValue<std::string> kFirstLaunchLanguage{
    "FirstLaunchDownloadingBundle", "", "The language code whose pack the first launch began to fetch."};
inline constexpr DeviceValue<std::string> kDownloadInProgress{
    "DownloadingProgress", "",
    "\"Bundle\" once a pack has been asked of the source: the popups show its percentage."};

// A pack's version in the cache of an earlier release, as 32 hexadecimal digits; empty when it has none.
// Its key ends, where the others begin, in the pack's name: these three are its only readers and writers.
std::string CachedPackHash(std::string_view packName);
bool HasCachedPackHash(std::string_view packName);
void ClearCachedPackHash(std::string_view packName);

}  // namespace tovin
