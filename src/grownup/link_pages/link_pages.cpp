#include "grownup/link_pages/link_pages.h"

#include "app/display/resolution_detector.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "grownup/panel/panel.h"
#include "localisation/ui_language.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/app_section.h"
#include "parents/promotion/tiles.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kShopLockSeconds = 0.9f;
constexpr float kShopDelay = 0.4f;
constexpr float kVideoLockSeconds = 1;
constexpr float kVideoDelay = 0.1f;
constexpr const char* kTShirtButton = "btn_ShopTShirt";
constexpr float kRefreshDelay = 0.1f;
constexpr float kRightToLeftSize = 40;
constexpr float kSize = 24;
constexpr float kLargestSize = 30;
// The parents' apps' heading on a tall panel, from where the page puts it.
constexpr Vec2 kTallHeading{0, -50};
constexpr float kBelowHeading = 8;  // From the heading's foot to the top of the list and the banner.

bool IsTallPanel() {
  using enum ScreenType;
  return ResolutionDetector::screenType == ExtrTallFold6 ||
         ResolutionDetector::screenTypeSettingScreen == Tall ||
         ResolutionDetector::screenTypeSettingScreen == ExtraTall;
}

bool IsRightToLeft() {
  return uiLanguage == "IW" || uiLanguage == "AR" || uiLanguage == "FA" || uiLanguage == "UR";
}

}  // namespace

TOVIN_COMPONENT(Setting_KidsApp);
TOVIN_COMPONENT(Setting_Parents);
TOVIN_COMPONENT(Setting_Shop);
TOVIN_COMPONENT(Setting_YoutubeScreen);
TOVIN_COMPONENT(Setting_pageText);

bool PressLinkButton(Ref<Object> button, float lockSeconds, float delay, std::function<void()> action) {
  if (!InputLock::canInput()) return false;
  InputLock::DisableInputForDelay(lockSeconds);
  if (Setting_Panel_New::Instance) Setting_Panel_New::Instance->BtnClickRingParticle();
  Setting_Panel_New::onButtonClickSoundForSetting();
  GameUIController::Object_Scale_Animation(button);
  GameUIController::Popup_Open_Delay(button, delay, std::move(action));
  return true;
}

void Setting_KidsApp::OnCreate() { Self().SetActive(SpotAds_Screen::HasApps("kids")); }

void Setting_KidsApp::OnActivate() { Preferences::SetInt("MoreAppKidsClicked", 1); }

void Setting_Parents::OnCreate() { Self().SetActive(SpotAds_Screen::HasApps("parents")); }

// A tall panel has height to spare above the list: the heading stands lower there, and the list and the
// banner begin below it.
void Setting_Parents::OnActivate() {
  Object& heading = Self().At("txt_Title");
  heading.anchoredPosition = IsTallPanel() ? kTallHeading : Vec2();
  Object& section = Self().At("Section");
  const float top = -heading.anchoredPosition.y + heading.Size().y + kBelowHeading;
  section.anchoredPosition.y = -top / 2;
  section.sizeDelta.y = -top;
  Preferences::SetInt("MoreAppParentClicked", 1);
}

void Setting_Shop::Describe(Schema& schema) {
  schema.Handler("OnShopButtonClick", &Setting_Shop::OnShopButtonClick);
}

bool Setting_Shop::IsOffered() {
  return !ShopController::ShopURL().empty() || !ShopController::ShopURLBook().empty();
}

void Setting_Shop::OpenShopOf(const std::string& buttonName) {
  Outward::openExternalURL(ShopController::ShopURLOf(buttonName));
}

void Setting_Shop::OnCreate() { Self().SetActive(IsOffered()); }

void Setting_Shop::OnActivate() {
  Self().FindBelow(kTShirtButton)->SetActive(!ShopController::ShopURL().empty());
  Self().FindBelow("btn_ShopBook")->SetActive(!ShopController::ShopURLBook().empty());
}

void Setting_Shop::OnShopButtonClick(Ref<Object> button) {
  const std::string name = button->name;
  PressLinkButton(button, kShopLockSeconds, kShopDelay, [name] { OpenShopOf(name); });
}

void Setting_YoutubeScreen::Describe(Schema& schema) {
  schema.Field("Grid", &Setting_YoutubeScreen::Grid)
      .Handler("OnVisitButtonClick", &Setting_YoutubeScreen::OnVisitButtonClick);
}

bool Setting_YoutubeScreen::IsOffered() {
  return HasTiles("video") || !Settings().Address("channel").empty();
}

void Setting_YoutubeScreen::OnCreate() { Self().SetActive(IsOffered()); }

void Setting_YoutubeScreen::OnActivate() {
  if (Grid->ChildCount() == 0)
    DealTiles(*Grid, Template("Parents/LinkTile"), TilesOfTable("video"),
              [this](Ref<Object> tile) { OnVideosButtonClick(tile); });
  Self().FindBelow("btn_visit")->SetActive(!Settings().Address("channel").empty());
}

void Setting_YoutubeScreen::OnVisitButtonClick(Ref<Object> button) {
  PressLinkButton(button, kVideoLockSeconds, kVideoDelay,
                  [] { Outward::openExternalURL(Settings().Address("channel")); });
}

void Setting_YoutubeScreen::OnVideosButtonClick(Ref<Object> tile) {
  const std::string page = PageOfRow("video", tile->name);
  PressLinkButton(tile, kVideoLockSeconds, kVideoDelay, [page] { Outward::openExternalURL(page); });
}

void Setting_pageText::Describe(Schema& schema) {
  schema.Field("customFontSize", &Setting_pageText::customFontSize);
}

void Setting_pageText::OnActivate() {
  if (customFontSize) {
    Text& text = *Self().Get<Text>();
    text.fontSize = IsRightToLeft() ? kRightToLeftSize : kSize;
    text.maxSize = IsRightToLeft() ? kRightToLeftSize : kLargestSize;
  }
  // Switching the text off and on again, to refresh it, must not refresh it once more.
  if (isRefreshing_) return;
  if (IsRightToLeft()) CallAfter(kRefreshDelay, &Setting_pageText::Refresh);
}

void Setting_pageText::Refresh() {
  isRefreshing_ = true;
  Self().SetActive(false);
  Self().SetActive(true);
  isRefreshing_ = false;
}

}  // namespace tovin
