#include "grownup/link_pages/link_pages.h"

#include "app/display/resolution_detector.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "grownup/panel/grownup_panel.h"
#include "localisation/ui_language.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/app_section.h"
#include "parents/promotion/stored_values.h"
#include "parents/promotion/tiles.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kShopDelay = 0.4f;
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
  return ResolutionDetector::ScreenClass() == NearSquare ||
         ResolutionDetector::SettingsScreenClass() == Tall ||
         ResolutionDetector::SettingsScreenClass() == ExtraTall;
}

bool IsRightToLeft() {
  return uiLanguage == "IW" || uiLanguage == "AR" || uiLanguage == "FA" || uiLanguage == "UR";
}

}  // namespace

// The pages of the parents' apps tab live together: each is a few lines over the same tiles.
TOVIN_COMPONENT(KidsAppsPage);
// A page of the parents' apps tab, like the one above.
TOVIN_COMPONENT(ParentsAppsPage);
// A page of the parents' apps tab, like the ones above.
TOVIN_COMPONENT(ShopLinksPage);
// A page of the parents' apps tab, like the ones above.
TOVIN_COMPONENT(VideoLinksPage);
// The text of those pages, sized for their language.
TOVIN_COMPONENT(LinkPageText);

bool PressLinkButton(Ref<Object> button, float delay, std::function<void()> action) {
  if (!InputLock::canInput()) return false;
  if (GrownupPanel::Instance) GrownupPanel::Instance->BtnClickRingParticle();
  GrownupPanel::onButtonClickSoundForSetting();
  GameUIController::Object_Scale_Animation(button);
  GameUIController::Popup_Open_Delay(button, delay, std::move(action));
  return true;
}

void KidsAppsPage::OnCreate() { Self().SetActive(AppSection::HasApps("kids")); }

void KidsAppsPage::OnActivate() { promotion::kKidsAppsSeen.Set(1); }

void ParentsAppsPage::OnCreate() { Self().SetActive(AppSection::HasApps("parents")); }

// A tall panel has height to spare above the list: the heading stands lower there, and the list and the
// banner begin below it.
void ParentsAppsPage::OnActivate() {
  Object& heading = Self().At("txt_Title");
  heading.anchoredPosition = IsTallPanel() ? kTallHeading : Vec2();
  Object& section = Self().At("Section");
  const float top = -heading.anchoredPosition.y + heading.Size().y + kBelowHeading;
  section.anchoredPosition.y = -top / 2;
  section.sizeDelta.y = -top;
  promotion::kParentsAppsSeen.Set(1);
}

void ShopLinksPage::Describe(Schema& schema) {
  schema.Handler("OnShopButtonClick", &ShopLinksPage::OnShopButtonClick);
}

bool ShopLinksPage::IsOffered() {
  return !ShopController::ShopURL().empty() || !ShopController::ShopURLBook().empty();
}

void ShopLinksPage::OpenShopOf(const std::string& buttonName) {
  Outward::openExternalURL(ShopController::ShopURLOf(buttonName));
}

void ShopLinksPage::OnCreate() { Self().SetActive(IsOffered()); }

void ShopLinksPage::OnActivate() {
  Self().FindBelow(kTShirtButton)->SetActive(!ShopController::ShopURL().empty());
  Self().FindBelow("btn_ShopBook")->SetActive(!ShopController::ShopURLBook().empty());
}

void ShopLinksPage::OnShopButtonClick(Ref<Object> button) {
  const std::string name = button->name;
  PressLinkButton(button, kShopDelay, [name] { OpenShopOf(name); });
}

void VideoLinksPage::Describe(Schema& schema) {
  schema.Field("Grid", &VideoLinksPage::Grid)
      .Handler("OnVisitButtonClick", &VideoLinksPage::OnVisitButtonClick);
}

bool VideoLinksPage::IsOffered() { return HasTiles("video") || !Settings().Address("channel").empty(); }

void VideoLinksPage::OnCreate() { Self().SetActive(IsOffered()); }

void VideoLinksPage::OnActivate() {
  if (Grid->ChildCount() == 0)
    DealTiles(*Grid, Template("Parents/LinkTile"), TilesOfTable("video"),
              [this](Ref<Object> tile) { OnVideosButtonClick(tile); });
  Self().FindBelow("btn_visit")->SetActive(!Settings().Address("channel").empty());
}

void VideoLinksPage::OnVisitButtonClick(Ref<Object> button) {
  PressLinkButton(button, kVideoDelay, [] { Outward::openExternalURL(Settings().Address("channel")); });
}

void VideoLinksPage::OnVideosButtonClick(Ref<Object> tile) {
  const std::string page = PageOfRow("video", tile->name);
  PressLinkButton(tile, kVideoDelay, [page] { Outward::openExternalURL(page); });
}

void LinkPageText::Describe(Schema& schema) { schema.Field("customFontSize", &LinkPageText::customFontSize); }

void LinkPageText::OnActivate() {
  if (customFontSize) {
    Text& text = *Self().Get<Text>();
    text.fontSize = IsRightToLeft() ? kRightToLeftSize : kSize;
    text.maxSize = IsRightToLeft() ? kRightToLeftSize : kLargestSize;
  }
  // Switching the text off and on again, to refresh it, must not refresh it once more.
  if (isRefreshing_) return;
  if (IsRightToLeft()) CallAfter(kRefreshDelay, &LinkPageText::Refresh);
}

void LinkPageText::Refresh() {
  isRefreshing_ = true;
  Self().SetActive(false);
  Self().SetActive(true);
  isRefreshing_ = false;
}

}  // namespace tovin
