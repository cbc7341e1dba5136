// The device values that the language packs, their screens and the side packs share.
#pragma once

#include <string>

#include "profiles/stored/stored_value.h"

namespace tovin {

inline constexpr DeviceValue<std::string> kLanguagePackInUse{
    "OtherLanguageIs", "sound_en", "The sound pack of the language the game speaks, as \"sound_fr\"."};
inline constexpr DeviceValue<std::string> kDownloadProgressShown{
    "DownloadingProgress", "",
    "\"Bundle\" once a language pack is on its way and its progress may be shown."};
inline constexpr DeviceValue<std::string> kFirstLaunchLanguage{
    "FirstLaunchDownloadingBundle", "",
    "The language chosen on the first launch, while its pack is fetched."};
inline constexpr DeviceValue<int> kLanguageOfferShown{
    "SelectLanguagePopupShown", 0, "1 once the first launch has offered the device's language."};
inline constexpr DeviceValue<int> kNewLanguagesHelpSeen{
    "NewLanguagesAdded", 1, "0 while the help that points at the new languages is still to be shown."};
inline constexpr DeviceValue<int> kBannerPackDelivered{
    "isMoreAppsBannerBundleDownloaded", 0, "1 once the pack of the more-apps banners has been delivered."};

// The digest of a pack as it was last fetched, kept under the pack's name and "_hash". Emptied, the next
// fetch trusts nothing it has cached of that pack.
class PackDigest {
 public:
  explicit PackDigest(std::string_view packName) : key_(std::string(packName).append("_hash")) {}

  std::string Get() const { return Value().Get(); }
  void Set(const std::string& digest) const { Value().Set(digest); }
  bool IsSet() const { return Value().IsSet(); }

 private:
  DeviceValue<std::string> Value() const { return {key_, "", "The digest of a pack as last fetched."}; }

  std::string key_;
};

}  // namespace tovin
