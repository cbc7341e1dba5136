#include "parents/family/family_page.h"

#include "app/navigation/outward.h"
#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "content/packs/story_video.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "grownup/link_pages/link_pages.h"
#include "home/screen/home_screen.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/spot_ads_controller.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kAppDelay = 0.4f;
constexpr float kVideoDelay = 0.3f;
constexpr const char* kVideos = "familyVideo";

}  // namespace

TOVIN_COMPONENT(FamilyPage);

void FamilyPage::Describe(Schema& schema) {
  schema.Field("AppsGrid", &FamilyPage::AppsGrid)
      .Field("VideosGrid", &FamilyPage::VideosGrid)
      .Field("_btn_visit", &FamilyPage::_btn_visit)
      .Field("_ShopBook", &FamilyPage::_ShopBook)
      .Field("_btn_ShopTShirt", &FamilyPage::_btn_ShopTShirt)
      .Field("asksGate", &FamilyPage::asksGate)
      .Field("screen", &FamilyPage::screen_)
      .Handler("OnShopButtonClick", &FamilyPage::OnShopButtonClick)
      .Handler("OnVisitButtonClick", &FamilyPage::OnVisitButtonClick)
      .Handler("OnCloseButtonClick", &FamilyPage::OnCloseButtonClick);
}

bool FamilyPage::IsOffered() { return HasApps() || HasVideos(kVideos) || HasShop(); }

// Before the pager sees its pages, those with nothing to show are put away.
void FamilyPage::OnCreate() {
  if (!IsOffered()) return Self().SetActive(false);
  const Template look("Parents/LinkTile");
  DealTiles(*AppsGrid, look, Apps(), [this](Ref<Object> tile) { onGameIconButtonClick(tile); });
  DealTiles(*VideosGrid, look, TilesOfTable(kVideos),
            [this](Ref<Object> tile) { OnVideosButtonClick(tile); });
  _btn_visit->SetActive(!Settings().Address("channel").empty());
  _btn_ShopTShirt->SetActive(!ShopController::ShopURL().empty());
  _ShopBook->SetActive(!ShopController::ShopURLBook().empty());
  Self().At("Strip/Content/Apps").SetActive(HasApps());
  Self().At("Strip/Content/Videos").SetActive(HasVideos(kVideos));
  Self().At("Strip/Content/Shop").SetActive(HasShop());
}

void FamilyPage::OnActivate() {
  ShowChannelTitle(*_btn_visit->Get<Text>("Face/Label"));
  if (HomeScreen::instance) HomeScreen::instance->Deactivate_BadgeOnWhyFree_Btn();
}

void FamilyPage::onGameIconButtonClick(Ref<Object> tile) {
  if (asksGate) return AskForApp(tile, kAppDelay);
  PressLinkButton(tile, kAppDelay, [this, tile] {
    SelectedGame = tile->name;
    SpotAdsController::Instance().OpenApplicationInDevice(SelectedGame);
  });
}

void FamilyPage::OnShopButtonClick(Ref<Object> button) {
  const std::string name = button->name;
  if (asksGate) return AskForShop(button, kAppDelay, ShopController::IsShirtButton(name));
  PressLinkButton(button, kAppDelay, [name] { ShopLinksPage::OpenShopOf(name); });
}

void FamilyPage::OnVideosButtonClick(Ref<Object> tile) {
  if (asksGate) return AskForVideo(tile, kVideoDelay);
  const std::string page = PageOfVideo(tile->name);
  PressLinkButton(tile, kVideoDelay, [page] { Outward::openExternalURL(page); });
}

void FamilyPage::OnVisitButtonClick(Ref<Object> button) {
  if (asksGate) return AskGate(button, 0, Request::HomeYoutube);
  PressThen(button, 0, OurStoryDownloadController::getYoutubeLink);
}

void FamilyPage::OnCloseButtonClick(Ref<Object> button) { PressThen(button, kAppDelay, StackManager::back); }

std::string FamilyPage::PageOfVideo(std::string_view name) const { return PageOfRow(kVideos, name); }

void FamilyPage::OnFirstFrame() {
  if (asksGate && screen_) StackManager::Push(screen_);
}

void FamilyPage::OnDeactivate() {
  if (asksGate && HomeScreen::instance) HomeScreen::instance->Self().SetActive(true);
}

}  // namespace tovin
