#include "parents/promotion/app_section.h"

#include "app/common/bounce.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "content/asset_bundle_manager.h"
#include "engine/animation/tween.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "grownup/panel/panel.h"
#include "localisation/text/texts.h"
#include "parents/promotion/spot_ads_controller.h"
#include "platform/delivery/pack_delivery.h"

namespace tovin {
namespace {

constexpr float kLockSeconds = 0.5f;
constexpr float kOpenDelay = 0.4f;
constexpr float kEntranceSeconds = 0.3f;
constexpr float kBannerAway = 0.9f;  // Its size before it grows in.
constexpr float kSlideSeconds = 0.5f;
constexpr float kHiddenListY = -150;
constexpr const char* kNoBanners = "NoInternet";

// The banner pack is on its way: until it comes the section has nothing to show.
bool AwaitsBannerPack() {
  return !AssetBundleManager::downloadedMoreAppsBannerBundle &&
         PackDelivery::IsOffered(AssetBundleManager::defaultsMoreAppsBannerName).value_or(false);
}

}  // namespace

TOVIN_COMPONENT(SpotAds_Screen);

void SpotAds_Screen::Describe(Schema& schema) {
  schema.Field("group", &SpotAds_Screen::group)
      .Field("selectedImage", &SpotAds_Screen::selectedImage)
      .Field("btnDownload", &SpotAds_Screen::btnDownload)
      .Field("btnGameObjectPanel", &SpotAds_Screen::btnGameObjectPanel)
      .Field("BigBaneerPanel", &SpotAds_Screen::BigBaneerPanel)
      .Field("scroll", &SpotAds_Screen::scroll_)
      .Handler("onDownloadOrPlayButtonClick", &SpotAds_Screen::onDownloadOrPlayButtonClick);
}

bool SpotAds_Screen::HasApps(std::string_view group) {
  return !SpotAdsController::Instance().AppsOf(group).empty();
}

void SpotAds_Screen::OnFirstFrame() {
  Instance = this;
  const Template tileLook("Parents/AppRow"), bannerLook("Parents/AppBanner");
  for (const auto* app : SpotAdsController::Instance().AppsOf(group)) {
    Object& tile = *tileLook.InstantiateAs(app->ApplicationName, btnGameObjectPanel);
    const Sprite icon = SpotAdsController::Icon(*app);
    tile.Get<Image>("icon/Picture")->sprite = icon;
    tile.At("icon/Card").SetActive(!icon);
    for (const char* caption : {"name", "name-Selected", "icon/Card/Title"})
      ShowWords(*tile.Get<Text>(caption), app->title);
    const Ref<Object> pressed = tile;
    tile.Get<Button>()->onClick.Add(this, [this, pressed] {
      if (!InputLock::canInput()) return;
      InputLock::DisableInputForDelay(kLockSeconds);
      Setting_Panel_New::onButtonClickSoundForSetting();
      InputLock::Object_Scale_Animation(pressed);
      onGameClick(pressed);
    });
    Object& banner = *bannerLook.InstantiateAs(app->ApplicationName, BigBaneerPanel);
    banner.SetSiblingIndex(1);
    banner.SetActive(false);
    ShowWords(*banner.Get<Text>("Card/Title"), app->title);
  }
  AssetBundleManager::OnBannerBundleDownloadStatus.Add(this, [this](bool) { SetBannerImages(); });
  SetBannerImages();
  OnActivate();
}

void SpotAds_Screen::OnActivate() {
  if (!btnGameObjectPanel || btnGameObjectPanel->ChildCount() == 0) return;  // Before the first frame.
  tween::MoveY(scroll_, 0, kSlideSeconds);
  PlayEntrance();
  onGameClick(btnGameObjectPanel->Child(0));
}

void SpotAds_Screen::OnDeactivate() {
  BigBaneerPanel->GetOrAdd<FadeGroup>().alpha = 0;
  BigBaneerPanel->scale = SizeKeepingSide(*BigBaneerPanel, kBannerAway);
  scroll_->anchoredPosition.y = kHiddenListY;
  btnDownload->scale = {0, 0};
}

void SpotAds_Screen::PlayEntrance() {
  BigBaneerPanel->GetOrAdd<FadeGroup>().alpha = 0;
  BigBaneerPanel->scale = SizeKeepingSide(*BigBaneerPanel, kBannerAway);
  btnDownload->scale = {0, 0};
  tween::Fade(BigBaneerPanel, 1, kEntranceSeconds).Ease(Ease::Linear);
  ResizeKeepingSide(BigBaneerPanel, 1, kEntranceSeconds).Ease(Ease::Linear);
  ResizeKeepingSide(btnDownload, 1.1f, kEntranceSeconds).Then(this, [this] {
    ResizeKeepingSide(btnDownload, 1, kEntranceSeconds / 2);
  });
}

void SpotAds_Screen::onGameClick(Ref<Object> tile) {
  if (!AssetBundleManager::downloadedMoreAppsBannerBundle && Setting_Panel_New::Instance)
    Setting_Panel_New::Instance->RequestForDownloadBannerBundle();
  if (!tile || tile == CurrentActiveGame) return;
  const auto show = [this](const Ref<Object>& which, bool selected) {
    which->At("name-Selected").SetActive(selected);
    which->At("name").SetActive(!selected);
    if (const Ref<Object> banner = BigBaneerPanel->Find(which->name)) banner->SetActive(selected);
  };
  if (CurrentActiveGame) show(CurrentActiveGame, false);
  show(tile, true);
  selectedImage->SetParent(tile->At("icon"), Keep::Local);
  selectedImage->scale = {1, 1};
  selectedImage->anchoredPosition = {0, 0};
  selectedImage->SetActive(true);
  CurrentActiveGame = tile;
  BottomButtonActive(tile->name);
  PlayEntrance();
}

void SpotAds_Screen::BottomButtonActive(std::string_view gameName) {
  const bool installed = SpotAdsController::Instance().isApplicationInstall(gameName);
  Text& label = *btnDownload->Get<Text>("Face/Label");
  const std::string& id = installed ? PlayNowTxtID : DownloadNowTxtID;
  if (label.id != id) ShowText(label, id);
}

void SpotAds_Screen::SetBannerImages() {
  const bool waits = AwaitsBannerPack();
  BigBaneerPanel->At(kNoBanners).SetActive(waits);
  btnDownload->SetActive(!waits);
  for (const auto* app : SpotAdsController::Instance().AppsOf(group)) {
    Object& banner = BigBaneerPanel->At(app->ApplicationName);
    const Sprite picture = waits ? Sprite() : SpotAdsController::Banner(*app);
    banner.Get<Image>("Picture")->sprite = picture;
    banner.At("Picture").SetActive(static_cast<bool>(picture));
    banner.At("Card").SetActive(!picture && !waits);
  }
}

void SpotAds_Screen::onDownloadOrPlayButtonClick(Ref<Object> button) {
  if (!InputLock::canInput()) return;
  if (Setting_Panel_New::Instance) Setting_Panel_New::Instance->BtnClickRingParticle();
  Setting_Panel_New::onButtonClickSoundForSetting();
  InputLock::DisableInputForDelay(kLockSeconds);
  GameUIController::Object_Scale_Animation(button);
  CallAfter(kOpenDelay, &SpotAds_Screen::OpenApplication);
}

void SpotAds_Screen::OpenApplication() {
  if (CurrentActiveGame) SpotAdsController::Instance().OpenApplicationInDevice(CurrentActiveGame->name);
}

}  // namespace tovin
