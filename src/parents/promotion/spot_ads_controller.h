#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/common/singleton.h"
#include "engine/render/sprite.h"

namespace tovin {

// The maker's other apps, from the settings' table "app", in its order. Every tile, icon and banner of the
// pages that show them is named by its row's key.
class SpotAdsController : public Singleton<SpotAdsController> {
 public:
  struct SpotAdsClass {
    std::string ApplicationName;      // The row's key.
    std::string title;                // As the maker writes it, in every language.
    std::vector<std::string> groups;  // "kids", "parents", "family".
    std::string GooglePackageName;    // A desktop entry's id, or an Android package id.
    std::string storePage;
    std::string icon, banner;    // Files; either may be missing.
    std::string installedEntry;  // The desktop entry found at the start; empty if the app is not installed.
    bool isApplicationInstall = false;

    bool IsIn(std::string_view group) const;
  };

  std::vector<SpotAdsClass> lstSpotAdsDisplay;

  // The rows of that group, or all of them for an empty one.
  std::vector<const SpotAdsClass*> AppsOf(std::string_view group = "");
  const SpotAdsClass* Find(std::string_view ApplicationName);
  // False for a name that is no key.
  bool isApplicationInstall(std::string_view ApplicationName);
  // Starts the app if it was installed at the start, otherwise opens its store page. A name that is no key
  // opens nothing, and an app that cannot be started any more has its store page opened.
  void OpenApplicationInDevice(std::string_view ApplicationName);
  void OpenStore(size_t NavigateURLIndex);
  // The row's web page; without one, the store's own link for an Android package id, with the referrer of
  // this game.
  static std::string StoreLink(const SpotAdsClass& app);
  static Sprite Icon(const SpotAdsClass& app);
  static Sprite Banner(const SpotAdsClass& app);

 private:
  void OnCreate() override;
};

}  // namespace tovin
