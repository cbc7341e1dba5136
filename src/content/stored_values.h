#pragma once

#include <string>

#include "content/packs/side_packs.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// The device's memory of the language packs: which one is in use and how its latest download went.
inline constexpr DeviceValue<std::string> kLanguagePackInUse{
    "OtherLanguageIs", "sound_en", "The sound pack of the language the game speaks."};
inline constexpr DeviceValue<std::string> kFirstLaunchLanguage{
    "FirstLaunchDownloadingBundle", "", "The language code whose pack the first launch began to fetch."};
inline constexpr DeviceValue<std::string> kDownloadInProgress{
    "DownloadingProgress", "",
    "\"Bundle\" once a pack has been asked of the source: the popups show its percentage."};

// The language screens' marks on the device.
inline constexpr DeviceValue<int> kLanguageOfferShown{
    "SelectLanguagePopupShown", 0, "1 once the first launch has offered the device's language."};
inline constexpr DeviceValue<int> kNewLanguagesHelpSeen{
    "NewLanguagesAdded", 1, "0 while the help that points at the new languages is still to be shown."};
inline constexpr const DeviceValue<int>& kBannerPackDelivered = SidePacks::kBannersDelivered;

// A pack's version in the cache of an earlier release, as 32 hexadecimal digits; empty when it has none.
// Its key ends, where the others begin, in the pack's name: these three are its only readers and writers.
std::string CachedPackHash(std::string_view packName);
bool HasCachedPackHash(std::string_view packName);
void ClearCachedPackHash(std::string_view packName);

}  // namespace tovin
