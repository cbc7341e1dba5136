#include "parents/family/family_shop.h"

#include <algorithm>
#include <tuple>

#include "app/audio/click_sound.h"
#include "app/common/bounce.h"
#include "app/display/car_display.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "grownup/stacking.h"
#include "parents/family/shop_columns.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/spot_ads_controller.h"
#include "parents/promotion/tiles.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kTileLockSeconds = 1;
constexpr float kItemLockSeconds = 2;
constexpr float kAppDelay = 0.4f;
constexpr float kToyDelay = 0.3f;
constexpr float kToyPageDelay = 0.05f;
constexpr const char* kFamilyGroup = "family";
constexpr const char* kToyStoreButton = "btn_ShopWoodenToys";
constexpr const char* kChannelButton = "btn_visit";
constexpr const char* kTileLook = "Parents/LinkTile";

std::vector<std::string> Numbered(std::string_view stem) {
  std::vector<std::string> keys;
  for (int i = 1; i <= 9; ++i) keys.push_back(std::string(stem) + std::to_string(i));
  return keys;
}

bool HasApps() { return !SpotAdsController::Instance().AppsOf(kFamilyGroup).empty(); }
bool HasVideos() { return HasTiles("video") || !Settings().Address("channel").empty(); }
bool HasShop() {
  const bool hasItems = HasTiles("shop", Numbered("book")) || HasTiles("shop", Numbered("tshirt"));
  return ShopController::IsValidCountryForShop &&
         (hasItems || !ShopController::ShopURL().empty() || !ShopController::ShopURLBook().empty());
}
bool HasToys() {
  return LanguageTraits::HasToyShop() && (HasTiles("toy") || !Settings().Address("woodenToys").empty());
}

}  // namespace

TOVIN_COMPONENT(FamilyShop);

void FamilyShop::Describe(Schema& schema) {
  schema.Field("ButtonApps", &FamilyShop::ButtonApps)
      .Field("ButtonYoutube", &FamilyShop::ButtonYoutube)
      .Field("ButtonShop", &FamilyShop::ButtonShop)
      .Field("ButtonWoodenToys", &FamilyShop::ButtonWoodenToys)
      .Field("AppsContent", &FamilyShop::AppsContent)
      .Field("YoutubeContent", &FamilyShop::YoutubeContent)
      .Field("ShopContent", &FamilyShop::ShopContent)
      .Field("WoodenToyContent", &FamilyShop::WoodenToyContent)
      .Field("Common_Text", &FamilyShop::Common_Text)
      .Field("Wooden_Text", &FamilyShop::Wooden_Text)
      .Handler("HeaderButtonClick", &FamilyShop::HeaderButtonClick)
      .Handler("OnBtnCloseClick", &FamilyShop::OnBtnCloseClick)
      .Handler("OnShopButtonClick", &FamilyShop::OnShopButtonClick)
      .Handler("OnToysButtonClick", &FamilyShop::OnToysButtonClick)
      .Handler("OnVideosButtonClick", &FamilyShop::OnVideosButtonClick);
}

bool FamilyShop::IsOffered() {
  return StackManager::HasScreen(kFolder, kName) && (HasApps() || HasVideos() || HasShop() || HasToys());
}

void FamilyShop::OnCreate() {
  if (!Instance) Instance = this;
}

void FamilyShop::OnActivate() {
  ButtonApps->SetActive(HasApps() && !CarDisplay::IsInCar());
  ButtonYoutube->SetActive(HasVideos());
  ButtonShop->SetActive(HasShop());
  IsToyAvailable = HasToys();
  ButtonWoodenToys->SetActive(IsToyAvailable);
  Fill();
  LayOutColumns();
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &FamilyShop::LayOutColumns);
  const bool toysFirst = IsToyAvailable && Preferences::GetInt("OpenDirectToySection") == 1;
  if (toysFirst) return SelectTab(ButtonWoodenToys);
  for (const Ref<Object>& tab : {ButtonApps, ButtonYoutube, ButtonShop, ButtonWoodenToys}) {
    if (tab->IsActiveSelf()) return SelectTab(tab);
  }
}

// The shop covers the home screen whole: hidden, it neither steps nor draws below it.
void FamilyShop::OnFirstFrame() {
  StackManager::Push(Self());
  if (const Ref<Object> home = StackedHomeScreen()) home->SetActive(false);
}

void FamilyShop::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this, &FamilyShop::LayOutColumns);
  if (const Ref<Object> home = StackedHomeScreen()) home->SetActive(true);
}

void FamilyShop::Fill() {
  const Template look(kTileLook);
  DealTiles(*AppsContent->FindBelow("Grid"), look, TilesOfApps(kFamilyGroup),
            [this](Ref<Object> tile) { onGameIconButtonClick(tile); });
  DealTiles(*YoutubeContent->FindBelow("Grid"), look, TilesOfTable("video"),
            [this](Ref<Object> tile) { OnVideosButtonClick(tile); });
  YoutubeContent->At(kChannelButton).SetActive(!Settings().Address("channel").empty());
  for (const auto& [column, stem, address] : {std::tuple{"Books", "book", ShopController::ShopURLBook()},
                                              std::tuple{"TShirts", "tshirt", ShopController::ShopURL()}}) {
    Object& shelf = *ShopContent->FindBelow(column);
    const std::vector<LinkTile> items = TilesOfTable("shop", Numbered(stem));
    DealTiles(*shelf.FindBelow("Grid"), look, items, [this](Ref<Object> tile) { OnItemsButtonClick(tile); });
    shelf.At("All").SetActive(!address.empty());
    shelf.SetActive(!items.empty() || !address.empty());
  }
  DealTiles(*WoodenToyContent->FindBelow("Grid"), look, TilesOfTable("toy"),
            [this](Ref<Object> tile) { OnToysButtonClick(tile); });
  WoodenToyContent->At(kToyStoreButton).SetActive(!Settings().Address("woodenToys").empty());
}

void FamilyShop::LayOutColumns() { LayOutShopColumns(*ShopContent, ResolutionDetector::AspectRatio); }

void FamilyShop::HeaderButtonClick(Ref<Object> tab) {
  if (!AllowInput) return;
  if (isFirstTime) return SelectTab(tab);
  Start(Bounce(tab, [this, tab] { SelectTab(tab); }));
}

Routine FamilyShop::Bounce(Ref<Object> button, std::function<void()> then) {
  ClickSound::Play();
  InputLock::DisableInputForDelay(1);
  AllowInput = false;
  const Vec2 resting = button->scale;
  const Vec2 outward = SizeKeepingSide(*button, 1);
  co_await tween::Scale(button, resting - outward * 0.04f, 0.05f);
  co_await tween::Scale(button, resting + outward * 0.07f, 0.15f);
  co_await tween::Scale(button, resting, 0.1f);
  AllowInput = true;
  then();
}

void FamilyShop::SelectTab(Ref<Object> tab) {
  isFirstTime = false;
  const std::pair<const Ref<Object>&, const Ref<Object>&> tabs[] = {{ButtonApps, AppsContent},
                                                                    {ButtonYoutube, YoutubeContent},
                                                                    {ButtonShop, ShopContent},
                                                                    {ButtonWoodenToys, WoodenToyContent}};
  for (const auto& [button, page] : tabs) {
    button->At("Selected").SetActive(button == tab);
    page->SetActive(button == tab);
  }
  Common_Text->SetActive(tab == ButtonYoutube || tab == ButtonShop);
  Wooden_Text->SetActive(tab == ButtonWoodenToys);
  if (tab == ButtonWoodenToys) {
    WoodenToyContent->GetOrAdd<FadeGroup>().alpha = 0;
    CallAfter(kToyPageDelay, [this] { WoodenToyContent->GetOrAdd<FadeGroup>().alpha = 1; });
  }
  if (CarDisplay::IsInCar()) ButtonApps->SetActive(false);
  Log("name|{}", tab->name);
}

void FamilyShop::OnBtnCloseClick(Ref<Object> button) {
  if (AllowInput) Start(Bounce(button, StackManager::close));
}

void FamilyShop::onGameIconButtonClick(Ref<Object> tile) {
  if (!GameUIController::AcceptPress(tile, kTileLockSeconds)) return;
  GameUIController::Popup_Open_Delay(tile, kAppDelay, [this, tile] {
    SelectedGame = tile->name;
    Gate::Ask(Gate::Request::PlayStore);
  });
}

void FamilyShop::OnShopButtonClick(Ref<Object> button) {
  if (!GameUIController::AcceptPress(button, kTileLockSeconds)) return;
  GameUIController::Popup_Open_Delay(button, kAppDelay, [button] {
    AskForShop(ShopController::IsShirtButton(button->name) || Contains(button->name, "tshirt-"));
  });
}

void FamilyShop::OnItemsButtonClick(Ref<Object> tile) {
  if (!GameUIController::AcceptPress(tile, kItemLockSeconds)) return;
  GameUIController::Popup_Open_Delay(tile, kAppDelay, [tile] {
    Session::ShopUrlToRedirect = GetUrlOfTheItem(tile->name);
    if (Session::ShopUrlToRedirect.empty()) return;
    Gate::Ask(Contains(tile->name, "book") ? Gate::Request::ShopStoreBook : Gate::Request::ShopStore);
  });
}

void FamilyShop::OnToysButtonClick(Ref<Object> tile) {
  if (!InputLock::canInput()) return;
  Log("OnToysButtonClick:{}", InputLock::canInput());
  CurrentToyName = tile->name;
  GameUIController::AcceptPress(tile, kTileLockSeconds);
  GameUIController::Popup_Open_Delay(tile, kToyDelay, [] { Gate::Ask(Gate::Request::WoodenToyStore); });
}

void FamilyShop::OnVideosButtonClick(Ref<Object> tile) {
  if (!GameUIController::AcceptPress(tile, kTileLockSeconds)) return;
  CurrentVideoName = tile->name;
  GameUIController::Popup_Open_Delay(tile, kToyDelay, [] { Gate::Ask(Gate::Request::HomeYoutubeVideo); });
}

void FamilyShop::OpenApplication() {
  Log("calling");
  SpotAdsController::Instance().OpenApplicationInDevice(SelectedGame);
  StackManager::back();
}

void FamilyShop::YoutubeVideoLink() {
  Outward::openExternalURL(CurrentVideoName == kChannelButton ? Settings().Address("channel")
                                                              : PageOfRow("video", CurrentVideoName));
}

std::string FamilyShop::WoodenToysURLLink() {
  const std::string toy = Instance ? Instance->CurrentToyName : "";
  return toy.empty() || toy == kToyStoreButton ? Settings().Address("woodenToys") : PageOfRow("toy", toy);
}

void FamilyShop::AskForShop(bool isShirts) {
  Session::ShopUrlToRedirect = isShirts ? ShopController::ShopURL() : ShopController::ShopURLBook();
  Gate::Ask(isShirts ? Gate::Request::ShopStore : Gate::Request::ShopStoreBook);
}

std::string FamilyShop::GetUrlOfTheItem(std::string_view itemName) {
  const auto isItem = [itemName](std::string_view stem) {
    const std::vector<std::string> keys = Numbered(stem);
    return std::ranges::find(keys, itemName) != keys.end();
  };
  return isItem("tshirt") || isItem("book") ? PageOfRow("shop", itemName) : "";
}

}  // namespace tovin
