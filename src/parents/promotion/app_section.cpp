/*
 * Builds a list of app tiles with matching large banners and keeps one of them chosen. The first
 * frame makes a tile and a banner for each app of the group, both named after the app, and that
 * shared name is how a chosen tile finds its banner and its app. Choosing a tile swaps the
 * highlight, the banner and the button's label, then replays the entrance. Pictures are filled in
 * separately, at the start and again when the banner pack reports its status. The button opens
 * whichever app is chosen when its short delay ends.
 */
#include "parents/promotion/app_section.h"

#include "app/common/bounce.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/side_packs.h"
#include "engine/animation/tween.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "grownup/panel/grownup_panel.h"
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
  // An offer whose state is not known counts as no offer, so the section then shows cards instead
  // of waiting.
  return !SidePacks::HasBanners() &&
         PackDelivery::IsOffered(AssetBundleManager::defaultsMoreAppsBannerName).value_or(false);
}

}  // namespace

TOVIN_COMPONENT(AppSection);

void AppSection::Describe(Schema& schema) {
  schema.Field("group", &AppSection::group)
      .Field("selectedImage", &AppSection::selectedImage)
      .Field("btnDownload", &AppSection::btnDownload)
      .Field("btnGameObjectPanel", &AppSection::btnGameObjectPanel)
      .Field("BigBannerPanel", &AppSection::BigBannerPanel)
      .Field("scroll", &AppSection::scroll_)
      .Handler("onDownloadOrPlayButtonClick", &AppSection::onDownloadOrPlayButtonClick);
}

bool AppSection::HasApps(std::string_view group) {
  return !SpotAdsController::Instance().AppsOf(group).empty();
}

void AppSection::OnFirstFrame() {
  // A later section takes this over, since it is set without a check.
  Instance = this;
  const Template tileLook("Parents/AppRow"), bannerLook("Parents/AppBanner");
  for (const auto* app : SpotAdsController::Instance().AppsOf(group)) {
    Object& tile = *tileLook.InstantiateAs(app->ApplicationName, btnGameObjectPanel);
    const Sprite icon = SpotAdsController::Icon(*app);
    tile.Get<Image>("icon/Picture")->sprite = icon;
    tile.At("icon/Card").SetActive(!icon);
    for (const char* caption : {"name", "name-Selected", "icon/Card/Title"})
      ShowWords(*tile.Get<Text>(caption), app->title);
    // The handler keeps its own reference to the tile, because the loop's variables are gone when
    // the press comes.
    const Ref<Object> pressed = tile;
    tile.Get<Button>()->onClick.Add(this, [this, pressed] {
      if (!InputLock::canInput()) return;
      InputLock::DisableInputForDelay(kLockSeconds);
      GrownupPanel::onButtonClickSoundForSetting();
      InputLock::Object_Scale_Animation(pressed);
      onGameClick(pressed);
    });
    Object& banner = *bannerLook.InstantiateAs(app->ApplicationName, BigBannerPanel);
    // Each new banner goes in at index 1, so the panel's first child keeps its place in front of
    // them in the order.
    banner.SetSiblingIndex(1);
    banner.SetActive(false);
    ShowWords(*banner.Get<Text>("Card/Title"), app->title);
  }
  SidePacks::OnBannerBundleDownloadStatus.Add(this, [this](bool) { SetBannerImages(); });
  SetBannerImages();
  // The activation that came before the tiles existed returned early, so it is run again now that
  // they are there.
  OnActivate();
}

void AppSection::OnActivate() {
  if (!btnGameObjectPanel || btnGameObjectPanel->ChildCount() == 0) return;  // Before the first frame.
  tween::MoveY(scroll_, 0, kSlideSeconds);
  // Needed even though onGameClick plays the entrance too: that returns early if the first tile is
  // already chosen, and the panel would stay at the alpha of 0 that OnDeactivate left.
  PlayEntrance();
  onGameClick(btnGameObjectPanel->Child(0));
}

// Leaves everything in its hidden pose, with the list at -150, so that the next activation slides
// it up to 0 from there.
void AppSection::OnDeactivate() {
  BigBannerPanel->GetOrAdd<FadeGroup>().alpha = 0;
  BigBannerPanel->scale = SizeKeepingSide(*BigBannerPanel, kBannerAway);
  scroll_->anchoredPosition.y = kHiddenListY;
  btnDownload->scale = {0, 0};
}

void AppSection::PlayEntrance() {
  BigBannerPanel->GetOrAdd<FadeGroup>().alpha = 0;
  BigBannerPanel->scale = SizeKeepingSide(*BigBannerPanel, kBannerAway);
  btnDownload->scale = {0, 0};
  tween::Fade(BigBannerPanel, 1, kEntranceSeconds).Ease(Ease::Linear);
  ResizeKeepingSide(BigBannerPanel, 1, kEntranceSeconds).Ease(Ease::Linear);
  // Grows to 1.1 in 0.3 s and settles back to 1 in another 0.15 s, a small bounce.
  ResizeKeepingSide(btnDownload, 1.1f, kEntranceSeconds).Then(this, [this] {
    ResizeKeepingSide(btnDownload, 1, kEntranceSeconds / 2);
  });
}

void AppSection::onGameClick(Ref<Object> tile) {
  // Comes before the early return below, so pressing the tile already chosen still asks for the
  // pack while it is absent.
  if (!SidePacks::HasBanners() && GrownupPanel::Instance)
    GrownupPanel::Instance->RequestForDownloadBannerBundle();
  if (!tile || tile == CurrentActiveGame) return;
  // The two captions are opposites: one shows when the tile is chosen, the other when it is not. A
  // tile with no banner of its name just changes its captions.
  const auto show = [this](const Ref<Object>& which, bool selected) {
    which->At("name-Selected").SetActive(selected);
    which->At("name").SetActive(!selected);
    if (const Ref<Object> banner = BigBannerPanel->Find(which->name)) banner->SetActive(selected);
  };
  if (CurrentActiveGame) show(CurrentActiveGame, false);
  show(tile, true);
  // One highlight serves all tiles and moves from icon to icon; its scale and position are set
  // anew under each parent.
  selectedImage->SetParent(tile->At("icon"), Keep::Local);
  selectedImage->scale = {1, 1};
  selectedImage->anchoredPosition = {0, 0};
  selectedImage->SetActive(true);
  CurrentActiveGame = tile;
  BottomButtonActive(tile->name);
  PlayEntrance();
}

void AppSection::BottomButtonActive(std::string_view gameName) {
  const bool installed = SpotAdsController::Instance().isApplicationInstall(gameName);
  Text& label = *btnDownload->Get<Text>("Face/Label");
  const std::string& id = installed ? PlayNowTxtID : DownloadNowTxtID;
  // Compares ids, so the label is set again only when the choice between playing and getting has
  // changed.
  if (label.id != id) ShowText(label, id);
}

// Has three outcomes for a banner. While the pack is awaited, picture and card are both hidden,
// the "NoInternet" object shows and the button is gone. Otherwise the picture shows if there is
// one, and the titled card if there is none. It can run repeatedly, as it sets each state
// outright.
void AppSection::SetBannerImages() {
  const bool waits = AwaitsBannerPack();
  BigBannerPanel->At(kNoBanners).SetActive(waits);
  btnDownload->SetActive(!waits);
  for (const auto* app : SpotAdsController::Instance().AppsOf(group)) {
    Object& banner = BigBannerPanel->At(app->ApplicationName);
    const Sprite picture = waits ? Sprite() : SpotAdsController::Banner(*app);
    banner.Get<Image>("Picture")->sprite = picture;
    banner.At("Picture").SetActive(static_cast<bool>(picture));
    banner.At("Card").SetActive(!picture && !waits);
  }
}

void AppSection::onDownloadOrPlayButtonClick(Ref<Object> button) {
  if (!InputLock::canInput()) return;
  if (GrownupPanel::Instance) GrownupPanel::Instance->BtnClickRingParticle();
  GrownupPanel::onButtonClickSoundForSetting();
  InputLock::DisableInputForDelay(kLockSeconds);
  GameUIController::Object_Scale_Animation(button);
  // The 0.4 s wait ends within the 0.5 s input lock, so a press on another tile cannot change the
  // chosen app before OpenApplication reads it.
  CallAfter(kOpenDelay, &AppSection::OpenApplication);
}

void AppSection::OpenApplication() {
  if (CurrentActiveGame) SpotAdsController::Instance().OpenApplicationInDevice(CurrentActiveGame->name);
}

}  // namespace tovin
