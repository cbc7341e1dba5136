/*
 * Turns the settings' rows of other apps into records and opens a chosen one, either as an
 * installed program or as its store page. OnCreate reads the table and looks for each app on the
 * device; after that, names are looked up in lstSpotAdsDisplay, and OpenStore takes a position in
 * the same list. The pointers that AppsOf and Find give out lead into that vector, so adding rows
 * later could leave them dangling.
 */
#include "parents/promotion/spot_ads_controller.h"

#include <algorithm>

#include "app/navigation/outward.h"
#include "content/packs/side_packs.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "parents/outward/desktop.h"
#include "parents/promotion/tiles.h"
#include "platform/settings.h"

namespace tovin {
namespace {

// The store's details page, and the referrer that tells the other app where it was found.
constexpr std::string_view kStoreDetails = "market://details?id=";
// Its equals signs and ampersand are percent-encoded, so that they stay inside the referrer's
// value instead of splitting the link into further parameters.
constexpr std::string_view kReferrer = "&referrer=utm_source%3DSA%26utm_campaign%3D";
constexpr std::string_view kCampaign = "tovinsletters";

// The order of the fields in a row of the table; a change here must go with one in the settings.
enum Column { kTitle, kGroup, kPackage, kStorePage, kIcon, kBanner };

// Dotted words, each beginning with a letter, as an Android package id is written.
bool IsAndroidId(std::string_view id) {
  // Two words are the least: "com.game" passes, "game" is a single word, and "com.2game" has a
  // word that begins with a digit.
  const std::vector<std::string> words = Split(id, '.');
  const auto isWord = [](const std::string& word) {
    // The cast is needed because std::isalnum is undefined for a negative char.
    const auto isPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return !word.empty() && std::isalpha(static_cast<unsigned char>(word[0])) &&
           std::ranges::all_of(word, isPart);
  };
  return words.size() >= 2 && std::ranges::all_of(words, isWord);
}

}  // namespace

TOVIN_COMPONENT(SpotAdsController);

bool SpotAdsController::SpotAdsClass::IsIn(std::string_view group) const {
  return group.empty() || std::ranges::find(groups, group) != groups.end();
}

void SpotAdsController::OnCreate() {
  Singleton::OnCreate();
  for (const SettingsRow& row : Settings().Table("app")) {
    SpotAdsClass& app = lstSpotAdsDisplay.emplace_back(SpotAdsClass{.ApplicationName = row.key,
                                                                    .title = row.Field(kTitle),
                                                                    .groups = SplitList(row.Field(kGroup)),
                                                                    .GooglePackageName = row.Field(kPackage),
                                                                    .storePage = row.Field(kStorePage),
                                                                    .icon = row.File(kIcon),
                                                                    .banner = row.File(kBanner)});
    // An empty field must leave an empty path, which PictureOfFile takes as no picture.
    if (row.Field(kIcon).empty()) app.icon.clear();
    if (row.Field(kBanner).empty()) app.banner.clear();
    // Fixed for the run, as an app installed meanwhile would be.
    app.installedEntry = desktop::FindApplication(app.GooglePackageName);
    app.isApplicationInstall = !app.installedEntry.empty();
  }
}

std::vector<const SpotAdsController::SpotAdsClass*> SpotAdsController::AppsOf(std::string_view group) {
  std::vector<const SpotAdsClass*> apps;
  for (const SpotAdsClass& app : lstSpotAdsDisplay) {
    if (app.IsIn(group)) apps.push_back(&app);
  }
  return apps;
}

const SpotAdsController::SpotAdsClass* SpotAdsController::Find(std::string_view ApplicationName) {
  const auto found = std::ranges::find(lstSpotAdsDisplay, ApplicationName, &SpotAdsClass::ApplicationName);
  return found == lstSpotAdsDisplay.end() ? nullptr : &*found;
}

bool SpotAdsController::isApplicationInstall(std::string_view ApplicationName) {
  const SpotAdsClass* app = Find(ApplicationName);
  return app && app->isApplicationInstall;
}

void SpotAdsController::OpenApplicationInDevice(std::string_view ApplicationName) {
  const SpotAdsClass* app = Find(ApplicationName);
  if (!app) return LogWarning("No app is called {}", ApplicationName);
  // The row's position is its distance from the start of the vector. The callback below keeps this
  // number and not the pointer.
  const size_t index = app - lstSpotAdsDisplay.data();
  if (!app->isApplicationInstall) return OpenStore(index);
  desktop::Launch(app->installedEntry, [index] { Instance().OpenStore(index); });
}

void SpotAdsController::OpenStore(size_t NavigateURLIndex) {
  if (NavigateURLIndex < lstSpotAdsDisplay.size())
    Outward::openExternalURL(StoreLink(lstSpotAdsDisplay[NavigateURLIndex]));
}

// A web page in the row wins even where the id is an Android one; with neither, the result is an
// empty string.
std::string SpotAdsController::StoreLink(const SpotAdsClass& app) {
  // A desktop has no store app to take the store's own scheme: the row's web page opens in the browser.
  if (!app.storePage.empty() || !IsAndroidId(app.GooglePackageName)) return app.storePage;
  return std::string(kStoreDetails) + app.GooglePackageName + std::string(kReferrer) + std::string(kCampaign);
}

Sprite SpotAdsController::Icon(const SpotAdsClass& app) { return PictureOfFile(app.icon); }

Sprite SpotAdsController::Banner(const SpotAdsClass& app) {
  // A banner in the packs is looked up by the app's key in lower case; the row's own file is used
  // only when the packs give none.
  const Sprite packed = SidePacks::GetAssetBundleImageForBanner(ToLower(app.ApplicationName));
  return packed ? packed : PictureOfFile(app.banner);
}

}  // namespace tovin
