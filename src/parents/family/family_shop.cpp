#include "parents/family/family_shop.h"

#include <algorithm>
#include <tuple>

#include "app/audio/click_sound.h"
#include "app/common/bounce.h"
#include "app/display/car_display.h"
#include "app/display/resolution_detector.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/language_traits.h"
#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "home/screen/wooden_toy_button.h"
#include "parents/family/shop_columns.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/tiles.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kAppDelay = 0.4f;
constexpr float kToyDelay = 0.3f;
constexpr float kToyPageDelay = 0.05f;
constexpr const char* kVideos = "video";
constexpr const char* kToyStoreButton = "btn_ShopWoodenToys";
constexpr const char* kChannelButton = "btn_visit";
constexpr const char* kTileLook = "Parents/LinkTile";

std::vector<std::string> Numbered(std::string_view stem) {
  std::vector<std::string> keys;
  for (int i = 1; i <= 9; ++i) keys.push_back(std::string(stem) + std::to_string(i));
  return keys;
}

bool HasShopTab() {
  const bool hasItems = HasTiles("shop", Numbered("book")) || HasTiles("shop", Numbered("tshirt"));
  return ShopController::OffersShop() &&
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
  return StackManager::HasScreen(kFolder, kName) &&
         (HasApps() || HasVideos(kVideos) || HasShopTab() || HasToys());
}

void FamilyShop::OnCreate() {
  if (!Instance) Instance = this;
}

void FamilyShop::OnActivate() {
  ButtonApps->SetActive(HasApps() && !CarDisplay::IsInCar());
  ButtonYoutube->SetActive(HasVideos(kVideos));
  ButtonShop->SetActive(HasShopTab());
  IsToyAvailable = HasToys();
  ButtonWoodenToys->SetActive(IsToyAvailable);
  Fill();
  LayOutColumns();
  ResolutionDetector::OnResolutionChangedEvent.Add(this, &FamilyShop::LayOutColumns);
  const bool toysFirst = IsToyAvailable && WoodenToyButton::kOpenOnToys.Get() == 1;
  if (toysFirst) return SelectTab(ButtonWoodenToys);
  for (const Ref<Object>& tab : {ButtonApps, ButtonYoutube, ButtonShop, ButtonWoodenToys}) {
    if (tab->IsActiveSelf()) return SelectTab(tab);
  }
}

void FamilyShop::OnFirstFrame() { CoverHome(); }

void FamilyShop::OnDeactivate() {
  ResolutionDetector::OnResolutionChangedEvent.Remove(this, &FamilyShop::LayOutColumns);
  UncoverHome();
}

void FamilyShop::Fill() {
  const Template look(kTileLook);
  DealTiles(*AppsContent->FindBelow("Grid"), look, Apps(),
            [this](Ref<Object> tile) { onGameIconButtonClick(tile); });
  DealTiles(*YoutubeContent->FindBelow("Grid"), look, TilesOfTable(kVideos),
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

void FamilyShop::onGameIconButtonClick(Ref<Object> tile) { AskForApp(tile, kAppDelay); }

void FamilyShop::OnShopButtonClick(Ref<Object> button) {
  AskForShop(button, kAppDelay,
             ShopController::IsShirtButton(button->name) || Contains(button->name, "tshirt-"));
}

void FamilyShop::OnItemsButtonClick(Ref<Object> tile) {
  PressThen(tile, kAppDelay, [tile] {
    const std::string url = GetUrlOfTheItem(tile->name);
    ShopController::LeaveAddressForGate(url);
    if (url.empty()) return;
    Gate::Ask(Contains(tile->name, "book") ? Gate::Request::ShopStoreBook : Gate::Request::ShopStore);
  });
}

void FamilyShop::OnToysButtonClick(Ref<Object> tile) {
  if (PressThen(tile, kToyDelay, [] { Gate::Ask(Gate::Request::WoodenToyStore); }))
    CurrentToyName = tile->name;
}

void FamilyShop::OnVideosButtonClick(Ref<Object> tile) { AskForVideo(tile, kToyDelay); }

std::string FamilyShop::PageOfVideo(std::string_view name) const {
  return name == kChannelButton ? Settings().Address("channel") : PageOfRow(kVideos, name);
}

std::string FamilyShop::WoodenToysURLLink() {
  const std::string toy = Instance ? Instance->CurrentToyName : "";
  return toy.empty() || toy == kToyStoreButton ? Settings().Address("woodenToys") : PageOfRow("toy", toy);
}

std::string FamilyShop::GetUrlOfTheItem(std::string_view itemName) {
  const auto isItem = [itemName](std::string_view stem) {
    const std::vector<std::string> keys = Numbered(stem);
    return std::ranges::find(keys, itemName) != keys.end();
  };
  return isItem("tshirt") || isItem("book") ? PageOfRow("shop", itemName) : "";
}

}  // namespace tovin
