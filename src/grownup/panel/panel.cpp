/*
 * Runs the grown-ups' panel from its opening to the return to the home screen. Open counts the
 * opening and spawns the screen; the first frame takes the home screen off the stack, builds a
 * button and an inactive page for each tab on offer, and selects the first. Header presses, the
 * close button and the device's back call lead to SwitchTo or Close. Tabs must be offered before
 * that first frame, because shown_ is filled from them there and every later switch works on
 * shown_.
 */
#include "grownup/panel/panel.h"

#include "app/audio/bg_music_controller.h"
#include "app/display/car_display.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/animation/tween.h"
#include "engine/effects/particles.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/fade_group.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "grownup/stacking.h"
#include "localisation/text/texts.h"
#include "parents/rating/review_manager.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kTabLockSeconds = 1;
constexpr float kCloseSeconds = 0.5f;
constexpr float kReviewCheckDelay = 0.3f;
constexpr float kPromptDelay = 1;

}  // namespace

TOVIN_COMPONENT(Setting_Panel_New);

void Setting_Panel_New::Describe(Schema& schema) {
  schema.Field("TabSelection", &Setting_Panel_New::TabSelection)
      .Field("pages", &Setting_Panel_New::pages_)
      .Handler("onCloseButtonPressed", &Setting_Panel_New::onCloseButtonPressed);
}

void Setting_Panel_New::Open() {
  // SettingsOpenCnt goes up on every opening, but SessionCount only when it was still 0, so later
  // openings leave SessionCount alone.
  if (Constants::SettingsOpenCnt++ == 0)
    Preferences::SetInt("SessionCount", Preferences::GetInt("SessionCount") + 1);
  Preferences::SetInt("LaunchCount", ++Constants::LaunchCount);
  StackManager::SpawnUIObjectFromResource(kFolder, kName, true);
}

void Setting_Panel_New::OnCreate() {
  if (!Instance) Instance = this;
}

void Setting_Panel_New::OnActivate() {
  // The reported outcome is ignored: success or failure, the flag is cleared, so that
  // RequestForDownloadBannerBundle can ask again.
  AssetBundleManager::OnBannerBundleDownloadStatus.Add(
      this, [this](bool) { isRequestedForDownloadBanner = false; });
  Preferences::SetInt("IsSettingScreenOpenAnyTime", 1);
  // Counted ahead of the check below, so openings add up even while the rating flow is switched
  // off.
  Preferences::SetInt(review::kPanelOpenings, Preferences::GetInt(review::kPanelOpenings) + 1);
  if (!UserDataManager::IsRateUsFlowEnable()) return;
  // Asked for 0.3 seconds before CheckReviewConditions, which may tell the same manager to show
  // its review.
  NativeReview_Manager::Instance().RequestReviewFlow();
  CallAfter(kReviewCheckDelay, &Setting_Panel_New::CheckReviewConditions);
}

void Setting_Panel_New::OnFirstFrame() {
  // The home screen has to go before the panel is pushed, or the panel would be among the screens
  // above it and be removed as well.
  if (const Ref<Object> home = StackedHomeScreen()) RemoveWithAllAbove(*home);
  StackManager::Push(Self());
  for (const auto& [which, tab] : tabs) {
    const bool isOffered = !tab.isOffered || tab.isOffered();
    if (isOffered && (!tab.leadsOutward || !AndroidAutoDetection::IsInCar())) AddTab(which, tab);
  }
  // FirstTab reads shown_.begin(), so at least one tab must have been added. The map is ordered by
  // ScreenList: without Home, an offered Settings tab comes first and is the one that closes the
  // panel.
  SwitchTo(FirstTab());
}

void Setting_Panel_New::OnDeactivate() {
  AssetBundleManager::OnBannerBundleDownloadStatus.Remove(this);
  // The wish is used up here: kWanted returns to 0, so the next deactivation leaves CallCount
  // alone unless it has been set again.
  if (Preferences::GetInt(review::kWanted) != 1) return;
  Preferences::SetInt(review::kWanted, 0);
  Preferences::SetInt("CallCount", 1);
}

void Setting_Panel_New::AddTab(ScreenList which, const PanelTab& tab) {
  Object& button = *Template("Grownup/Tab").InstantiateAs(tab.buttonName, TabSelection);
  button.Get<Image>("Icon")->sprite = Sprite::Load(tab.icon);
  ShowText(*button.Get<Text>("Label"), tab.titleId);
  button.Get<Button>()->onClick.Add(this, [this, which] { HeaderButtonClick(which); });
  const Ref<Object> page = Template(tab.page).BuildInactive(pages_);
  shown_[which] = {button, page};
}

void Setting_Panel_New::HeaderButtonClick(ScreenList which) {
  // A press during a running animation is dropped, not queued, so two tabs never compete to be
  // selected last.
  if (!IsRunning(&Setting_Panel_New::ScaleAnimation)) Start(&Setting_Panel_New::ScaleAnimation, which);
}

Routine Setting_Panel_New::ScaleAnimation(ScreenList which) {
  StackManager::PlayAudio();
  // The lock of 1 second outlasts the three tweens, 0.05 + 0.15 + 0.1 = 0.3 seconds, so the page
  // changes while input is still off.
  gameInputController::DisableInputForDelay(kTabLockSeconds);
  const Ref<Object> button = shown_.at(which).button;
  co_await tween::Scale(button, 0.96f, 0.05f);
  co_await tween::Scale(button, 1.07f, 0.15f);
  co_await tween::Scale(button, 1.f, 0.1f);
  SwitchTo(which);
}

void Setting_Panel_New::SwitchTo(ScreenList which) {
  currentActiveScreen = which;
  for (const auto& [each, tab] : shown_) {
    const bool selected = each == which;
    tab.button->At("Selected").SetActive(selected);
    // A page that stays active is hidden by its fade alone, which must then also stop taking
    // presses, or it would catch those meant for the selected page.
    tab.page->SetActive(selected || tabs.at(each).staysActive);
    FadeGroup& fade = tab.page->GetOrAdd<FadeGroup>();
    fade.alpha = selected ? 1 : 0;
    fade.blocksPresses = fade.interactable = selected;
  }
}

void Setting_Panel_New::onCloseButtonPressed(Ref<Object> button) {
  if (!gameInputController::canInput()) return;
  onButtonClickSoundForSetting();
  gameInputController::DisableInputForDelay(kCloseSeconds);
  gameInputController::Object_Scale_Animation(button);
  // From any other tab, the first press only leads back to the first one; a second press there
  // closes the panel, once the button's animation has had its 0.5 seconds.
  if (currentActiveScreen != FirstTab()) return SwitchTo(FirstTab());
  CallAfter(kCloseSeconds, &Setting_Panel_New::Close);
}

void Setting_Panel_New::DeviceBackCall() {
  if (currentActiveScreen != FirstTab()) return HeaderButtonClick(FirstTab());
  Close();
}

void Setting_Panel_New::Close() { GiveWayToHomeScreen(Self()); }

void Setting_Panel_New::onButtonClickSoundForSetting() {
  BgMusicController::playAudio(AudioClip::Load("sfx/pop"), SoundType::_SFX);
}

void Setting_Panel_New::BtnClickRingParticle() {
  const Ref<Object> pressed = Selection::Current();
  // The ring is placed at the latest touch, so a press that came without one shows no ring.
  if (!pressed || !pressed->Get<Selectable>() || Input::Touches().empty()) return;
  Object& ring = *Instantiate("Grownup/ClickRing", Self());
  ring.Get<Particles>()->Tint(tabs.at(currentActiveScreen).ringColour);
  ring.SetWorldPosition(MainCamera().ScreenToWorld(Input::Touches().back().position));
}

void Setting_Panel_New::RequestForDownloadBannerBundle() {
  if (AssetBundleManager::downloadedMoreAppsBannerBundle || isRequestedForDownloadBanner) return;
  // A bundle that is already kept on the device is loaded even without a connection.
  const bool isKept = Preferences::GetInt("isMoreAppsBannerBundleDownloaded") == 1;
  if (!isKept && !OnePackFetch::IsInternetAvailable()) return;
  isRequestedForDownloadBanner = true;
  Start(AssetBundleManager::LoadBannerBundle());
}

Routine Setting_Panel_New::CheckReviewConditions() {
  const review::Prompt prompt = review::PromptOnOpening();
  if (prompt == review::Prompt::StoreReview)
    NativeReview_Manager::Instance().DisplayReviewConditions(kPromptDelay, false);
  if (prompt != review::Prompt::Stars) co_return;
  co_await Seconds(kPromptDelay);
  // The grown-up may have moved on during the second's wait, so the popup opens only if the panel
  // is still the top screen.
  if (StackManager::GetPeekScreenName() == kName) review::OpenPopup(review::kStarPopup);
}

Routine Setting_Panel_New::ShowNativeReviewAfterDelay(float delay) {
  co_await Seconds(delay);
  if (!OnePackFetch::IsInternetAvailable()) co_return;
  NativeReview_Manager& manager = NativeReview_Manager::Instance();
  // With no card from the store and none of our own to show, the store's page has to do.
  manager.DisplayReviewConditions(0, !review::UsesOwnCard() && !manager.isRequestSuccess);
}

}  // namespace tovin
