/*
 * Fills a strip of apps, videos and shop from the tables and settings, hides the sections with
 * nothing in them, and answers their buttons. With asksGate set, a press asks the grown-up gate
 * first, and OpenApplication or YoutubeVideoLink later opens what the press stored; otherwise the
 * press opens its target directly after a short delay. A gated page that has a screen must reach
 * its first frame before AskingPage() can return it, as that is where it registers itself and
 * pushes its screen.
 */
#include "parents/family/family_page.h"

#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "content/packs/story_video.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "grownup/link_pages/link_pages.h"
#include "home/screen/home_screen.h"
#include "localisation/text/texts.h"
#include "localisation/ui_language.h"
#include "parents/family/family_shop.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/spot_ads_controller.h"
#include "parents/promotion/tiles.h"
#include "platform/settings.h"

namespace tovin {
namespace {

// Longer than both delays below: a lock taken at the press has 0.6 s left when an app's action
// starts, so a second tap cannot slip in between.
constexpr float kLockSeconds = 1;
constexpr float kAppDelay = 0.4f;
constexpr float kVideoDelay = 0.3f;
constexpr const char* kFamilyGroup = "family";
constexpr const char* kVideos = "familyVideo";

bool HasApps() { return !SpotAdsController::Instance().AppsOf(kFamilyGroup).empty(); }
// Also true with no video rows when the channel has an address, so that the section stays for the
// visit button alone.
bool HasVideos() { return HasTiles(kVideos) || !Settings().Address("channel").empty(); }
// Says whether the section is shown at all; OnCreate still hides the shirt or book button when its
// own address is empty.
bool HasShop() { return ShopController::IsValidCountryForShop && ShopLinksPage::IsOffered(); }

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

// One section with something to show is enough.
bool FamilyPage::IsOffered() { return HasApps() || HasVideos() || HasShop(); }

// Before the pager sees its pages, those with nothing to show are put away.
void FamilyPage::OnCreate() {
  // With nothing in any section the page switches itself off and returns before dealing tiles.
  if (!IsOffered()) return Self().SetActive(false);
  const Template look("Parents/LinkTile");
  DealTiles(*AppsGrid, look, TilesOfApps(kFamilyGroup),
            [this](Ref<Object> tile) { onGameIconButtonClick(tile); });
  DealTiles(*VideosGrid, look, TilesOfTable(kVideos),
            [this](Ref<Object> tile) { OnVideosButtonClick(tile); });
  _btn_visit->SetActive(!Settings().Address("channel").empty());
  _btn_ShopTShirt->SetActive(!ShopController::ShopURL().empty());
  _ShopBook->SetActive(!ShopController::ShopURLBook().empty());
  Self().At("Strip/Content/Apps").SetActive(HasApps());
  Self().At("Strip/Content/Videos").SetActive(HasVideos());
  Self().At("Strip/Content/Shop").SetActive(HasShop());
}

void FamilyPage::OnActivate() {
  const bool isEnglish = uiLanguage == "EN";
  ShowText(*_btn_visit->Get<Text>("Face/Label"), isEnglish ? "txtWatchUsYouTube1" : "txtWatchUsYouTube");
  if (HomeScreen::instance) HomeScreen::instance->Deactivate_BadgeOnWhyFree_Btn();
}

// A press that is not accepted ends here and the gate is never asked.
void FamilyPage::AskGate(Ref<Object> button, float delay, Session::ScreenToOpen request) {
  if (!GameUIController::AcceptPress(button, kLockSeconds)) return;
  GameUIController::Popup_Open_Delay(button, delay, [request] { Gate::Ask(request); });
}

void FamilyPage::onGameIconButtonClick(Ref<Object> tile) {
  if (asksGate) {
    SelectedGame = tile->name;
    return AskGate(tile, kAppDelay, Gate::Request::PlayStore);
  }
  // Without the gate the choice is stored and opened in the same callback, so nothing has to be
  // remembered between two screens.
  PressLinkButton(tile, kLockSeconds, kAppDelay, [this, tile] {
    SelectedGame = tile->name;
    SpotAdsController::Instance().OpenApplicationInDevice(SelectedGame);
  });
}

void FamilyPage::OnShopButtonClick(Ref<Object> button) {
  // Copied so that the delayed callbacks hold the name itself and need not go back to the button.
  const std::string name = button->name;
  if (asksGate) {
    if (!GameUIController::AcceptPress(button, kLockSeconds)) return;
    return GameUIController::Popup_Open_Delay(
        button, kAppDelay, [name] { FamilyShop::AskForShop(ShopController::IsShirtButton(name)); });
  }
  PressLinkButton(button, kLockSeconds, kAppDelay, [name] { ShopLinksPage::OpenShopOf(name); });
}

void FamilyPage::OnVideosButtonClick(Ref<Object> tile) {
  // The row is turned into its address at the press, so what is kept for the gate is the address
  // and not the tile's name.
  const std::string page = PageOfRow(kVideos, tile->name);
  if (asksGate) {
    chosenVideo_ = page;
    return AskGate(tile, kVideoDelay, Gate::Request::HomeYoutubeVideo);
  }
  PressLinkButton(tile, kLockSeconds, kVideoDelay, [page] { Outward::openExternalURL(page); });
}

void FamilyPage::OnVisitButtonClick(Ref<Object> button) {
  if (asksGate) return AskGate(button, 0, Gate::Request::HomeYoutube);
  // The direct way does the press step by step: it stops if input is locked, then locks it for a
  // second before the sound and the animation.
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kLockSeconds);
  ClickSound::Play();
  GameUIController::Object_Scale_Animation(button);
  GameUIController::Popup_Open_Delay(button, 0, OurStoryDownloadController::getYoutubeLink);
}

void FamilyPage::OnCloseButtonClick(Ref<Object> button) {
  if (!GameUIController::AcceptPress(button, kLockSeconds)) return;
  GameUIController::Popup_Open_Delay(button, kAppDelay, StackManager::back);
}

Ref<FamilyPage> FamilyPage::AskingPage() { return asking_; }

void FamilyPage::OnFirstFrame() {
  // An ungated page, or one without a screen, is neither registered nor pushed on the stack.
  if (!asksGate || !screen_) return;
  asking_ = this;
  StackManager::Push(screen_);
}

void FamilyPage::OnDeactivate() {
  // Only a gated page brings the home screen back, and only if there is one.
  if (asksGate && HomeScreen::instance) HomeScreen::instance->Self().SetActive(true);
}

void FamilyPage::OpenApplication() {
  // The app is opened first, from the name stored at the press, and then the page is left.
  SpotAdsController::Instance().OpenApplicationInDevice(SelectedGame);
  StackManager::back();
}

void FamilyPage::YoutubeVideoLink() { Outward::openExternalURL(chosenVideo_); }

}  // namespace tovin
