/*
 * Finds what there is of apps, videos and shop, and carries a press on one of them through the
 * gate. An app or video press goes to PressThen with the gate request; once it is taken, the
 * tile's name and this page are stored, the page in the shared asking_. Asking() gives that page
 * back, and OpenApplication or YoutubeVideoLink opens the stored choice. Shop presses store
 * nothing here and leave their address with ShopController instead.
 */
#include "parents/family/family_links.h"

#include "app/navigation/gate.h"
#include "app/navigation/outward.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "engine/text/text.h"
#include "grownup/link_pages/link_pages.h"
#include "grownup/stacking.h"
#include "localisation/text/texts.h"
#include "localisation/ui_language.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/spot_ads_controller.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr const char* kFamilyGroup = "family";

}  // namespace

std::vector<LinkTile> FamilyLinks::Apps() { return TilesOfApps(kFamilyGroup); }

bool FamilyLinks::HasApps() { return !SpotAdsController::Instance().AppsOf(kFamilyGroup).empty(); }

// The channel's address is enough by itself: with no rows in the table this is still true.
bool FamilyLinks::HasVideos(std::string_view table) {
  return HasTiles(table) || !Settings().Address("channel").empty();
}

bool FamilyLinks::HasShop() { return ShopController::OffersShop() && ShopLinksPage::IsOffered(); }

void FamilyLinks::ShowChannelTitle(Text& label) {
  ShowText(label, uiLanguage == "EN" ? "txtWatchUsYouTube1" : "txtWatchUsYouTube");
}

void FamilyLinks::AskForShop(bool isShirts) {
  ShopController::LeaveAddressForGate(isShirts ? ShopController::ShopURL() : ShopController::ShopURLBook());
  Gate::Ask(isShirts ? Gate::Request::ShopStore : Gate::Request::ShopStoreBook);
}

Ref<FamilyLinks> FamilyLinks::Asking() { return asking_; }

void FamilyLinks::OpenApplication() {
  SpotAdsController::Instance().OpenApplicationInDevice(SelectedGame);
  StackManager::back();
}

void FamilyLinks::YoutubeVideoLink() {
  // Only the tile's name was kept at the press, so the derived page looks up the address now.
  const std::string page = PageOfVideo(CurrentVideoName);
  if (!page.empty()) Outward::openExternalURL(page);
}

void FamilyLinks::AskForApp(Ref<Object> tile, float delay) {
  // A press that PressThen turns down leaves the earlier choice and asking_ as they were.
  if (!PressThen(tile, delay, [] { Gate::Ask(Gate::Request::PlayStore); })) return;
  SelectedGame = tile->name;
  asking_ = this;
}

void FamilyLinks::AskForVideo(Ref<Object> tile, float delay) {
  if (!PressThen(tile, delay, [] { Gate::Ask(Gate::Request::HomeYoutubeVideo); })) return;
  CurrentVideoName = tile->name;
  asking_ = this;
}

void FamilyLinks::AskGate(Ref<Object> button, float delay, Request request) {
  PressThen(button, delay, [request] { Gate::Ask(request); });
}

void FamilyLinks::AskForShop(Ref<Object> button, float delay, bool isShirts) {
  // Address and gate request both wait for the callback, so a press that never reaches it leaves
  // ShopController untouched.
  PressThen(button, delay, [isShirts] { AskForShop(isShirts); });
}

void FamilyLinks::CoverHome() {
  StackManager::Push(Self());
  if (const Ref<Object> home = StackedHomeScreen()) home->SetActive(false);
}

void FamilyLinks::UncoverHome() {
  if (const Ref<Object> home = StackedHomeScreen()) home->SetActive(true);
}

}  // namespace tovin
