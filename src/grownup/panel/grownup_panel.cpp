/*
 * Opens the grown-up panel, builds its tabs, moves between them and closes it. Open counts the
 * opening and spawns the screen; OnActivate starts the review checks, and OnFirstFrame clears the
 * home screen from the stack, builds the offered tabs and selects the first. A tab press runs
 * ScaleAnimation, which ends in SwitchTo, where the active tab is recorded and its page shown. The
 * close button and the device's back both lead to the first tab before they close the panel.
 */
#include "grownup/panel/grownup_panel.h"

#include "app/audio/bg_music_controller.h"
#include "app/audio/click_sound.h"
#include "app/display/car_display.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/rating/rate_us.h"
#include "app/settings/session.h"
#include "content/packs/side_packs.h"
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
#include "platform/delivery/pack_delivery.h"
#include "platform/preferences.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kTabLockSeconds = 1;
constexpr float kCloseSeconds = 0.5f;
constexpr float kReviewCheckDelay = 0.3f;
constexpr float kPromptDelay = 1;
constexpr DeviceValue<int> kSessionCount{"SessionCount", 0, "How many runs of the game opened the panel."};
constexpr DeviceValue<int> kReviewCalled{"CallCount", 0, "1 once a review card was due as the panel closed."};
// Written by the side packs as the banners arrive.
constexpr const DeviceValue<int>& kBannersKept = SidePacks::kBannersDelivered;

// How often the panel was opened in this run.
int& openings = PerRun(0);

}  // namespace

TOVIN_COMPONENT(GrownupPanel);

void GrownupPanel::Describe(Schema& schema) {
  schema.Field("TabSelection", &GrownupPanel::TabSelection)
      .Field("pages", &GrownupPanel::pages_)
      .Handler("onCloseButtonPressed", &GrownupPanel::onCloseButtonPressed);
}

void GrownupPanel::Open() {
  // Only the first opening of a run adds a session: three openings add 1 here but 3 to
  // Session::LaunchCount.
  if (openings++ == 0) kSessionCount.Set(kSessionCount.Get() + 1);
  kLaunchCount.Set(++Session::LaunchCount);
  StackManager::SpawnUIObjectFromResource(kFolder, kName, true);
}

void GrownupPanel::OnCreate() {
  if (!Instance) Instance = this;
}

void GrownupPanel::OnActivate() {
  // The flag is cleared whether the download succeeded or failed, so that a failed one can be
  // asked for again.
  SidePacks::OnBannerBundleDownloadStatus.Add(this, [this](bool) { isRequestedForDownloadBanner = false; });
  kEverOpened.Set(1);
  review::kPanelOpenings.Set(review::kPanelOpenings.Get() + 1);
  if (!RateUs::IsOffered()) return;
  // Requested ahead of the check, so that the store has some time to answer before a prompt is
  // due.
  ReviewManager::Instance().RequestReviewFlow();
  CallAfter(kReviewCheckDelay, &GrownupPanel::CheckReviewConditions);
}

void GrownupPanel::OnFirstFrame() {
  // Has to come before Push: it removes all that is above the home screen, and the panel would
  // then be among it.
  if (const Ref<Object> home = StackedHomeScreen()) RemoveWithAllAbove(*home);
  StackManager::Push(Self());
  for (const auto& [which, tab] : tabs_) {
    // A tab without a condition is always offered. In a car those that lead outward are left out
    // all the same.
    const bool isOffered = !tab.isOffered || tab.isOffered();
    if (isOffered && (!tab.leadsOutward || !CarDisplay::IsInCar())) AddTab(which, tab);
  }
  SwitchTo(FirstTab());
}

void GrownupPanel::OnDeactivate() {
  SidePacks::OnBannerBundleDownloadStatus.Remove(this);
  // 1 is what the home tab's rate button stores. It is put back to 0, so that one press is counted
  // at one closing only.
  if (review::kWanted.Get() != 1) return;
  review::kWanted.Set(0);
  kReviewCalled.Set(1);
}

void GrownupPanel::AddTab(ScreenList which, const PanelTab& tab) {
  Object& button = *Template("Grownup/Tab").InstantiateAs(tab.buttonName, TabSelection);
  button.Get<Image>("Icon")->sprite = Sprite::Load(tab.icon);
  ShowText(*button.Get<Text>("Label"), tab.titleId);
  button.Get<Button>()->onClick.Add(this, [this, which] { HeaderButtonClick(which); });
  // Built inactive, so that a page is not activated before SwitchTo chooses it or finds that it
  // stays active.
  const Ref<Object> page = Template(tab.page).BuildInactive(pages_);
  shown_[which] = {button, page};
}

void GrownupPanel::HeaderButtonClick(ScreenList which) {
  // A press during another tab's bounce is dropped, so two bounces never run together.
  if (!IsRunning(&GrownupPanel::ScaleAnimation)) Start(&GrownupPanel::ScaleAnimation, which);
}

Routine GrownupPanel::ScaleAnimation(ScreenList which) {
  ClickSound::Play();
  InputLock::DisableInputForDelay(kTabLockSeconds);
  const Ref<Object> button = shown_.at(which).button;
  co_await tween::Scale(button, 0.96f, 0.05f);
  co_await tween::Scale(button, 1.07f, 0.15f);
  // The three steps take 0.3 s and end at full size; only then does the page change, well within
  // the lock of 1 s.
  co_await tween::Scale(button, 1.f, 0.1f);
  SwitchTo(which);
}

void GrownupPanel::SwitchTo(ScreenList which) {
  currentActiveScreen = which;
  for (const auto& [each, tab] : shown_) {
    const bool selected = each == which;
    tab.button->At("Selected").SetActive(selected);
    // A page that stays active goes on running while another is selected, so the fade below has to
    // hide it and keep presses from it.
    tab.page->SetActive(selected || tabs_.at(each).staysActive);
    FadeGroup& fade = tab.page->GetOrAdd<FadeGroup>();
    fade.alpha = selected ? 1 : 0;
    fade.blocksPresses = fade.interactable = selected;
  }
}

void GrownupPanel::onCloseButtonPressed(Ref<Object> button) {
  if (!InputLock::canInput()) return;
  onButtonClickSoundForSetting();
  InputLock::DisableInputForDelay(kCloseSeconds);
  InputLock::Object_Scale_Animation(button);
  // From another tab the button only leads back to the first one; a press there closes the panel
  // when the lock runs out.
  if (currentActiveScreen != FirstTab()) return SwitchTo(FirstTab());
  CallAfter(kCloseSeconds, &GrownupPanel::Close);
}

void GrownupPanel::DeviceBackCall() {
  // Going back this way plays the first tab's bounce, where the close button switches at once.
  if (currentActiveScreen != FirstTab()) return HeaderButtonClick(FirstTab());
  Close();
}

void GrownupPanel::Close() { GiveWayToHomeScreen(Self()); }

void GrownupPanel::onButtonClickSoundForSetting() {
  BgMusicController::playAudio(AudioClip::Load("sfx/pop"), SoundType::_SFX);
}

void GrownupPanel::BtnClickRingParticle() {
  const Ref<Object> pressed = Selection::Current();
  // The ring is placed at the latest touch, so without one, or with nothing pressable selected,
  // none is shown.
  if (!pressed || !pressed->Get<Selectable>() || Input::Touches().empty()) return;
  Object& ring = *Instantiate("Grownup/ClickRing", Self());
  ring.Get<Particles>()->Tint(tabs_.at(currentActiveScreen).ringColour);
  ring.SetWorldPosition(MainCamera().ScreenToWorld(Input::Touches().back().position));
}

void GrownupPanel::RequestForDownloadBannerBundle() {
  if (SidePacks::downloadedMoreAppsBannerBundle || isRequestedForDownloadBanner) return;
  // Banners already delivered can be loaded offline; others need the source.
  const bool isKept = SidePacks::kBannersDelivered.Get() == 1;
  if (!isKept && !PackDelivery::SourceIsAvailable()) return;
  // Set before the load starts, so that a second call meanwhile returns above. The handler added
  // in OnActivate clears it.
  isRequestedForDownloadBanner = true;
  Start(SidePacks::LoadBannerBundle());
}

Routine GrownupPanel::CheckReviewConditions() {
  const review::Prompt prompt = review::PromptOnOpening();
  if (prompt == review::Prompt::StoreReview)
    ReviewManager::Instance().DisplayReviewConditions(kPromptDelay, false);
  if (prompt != review::Prompt::Stars) co_return;
  co_await Seconds(kPromptDelay);
  // The panel may have been covered or closed during the wait, so the popup opens only if it is
  // still on top.
  if (StackManager::GetPeekScreenName() == kName) review::OpenPopup(review::kStarPopup);
}

Routine GrownupPanel::ShowNativeReviewAfterDelay(float delay) {
  co_await Seconds(delay);
  if (!PackDelivery::SourceIsAvailable()) co_return;
  ReviewManager& manager = ReviewManager::Instance();
  // With no card from the store and none of our own to show, the store's page has to do.
  manager.DisplayReviewConditions(0, !review::UsesOwnCard() && !manager.isRequestSuccess);
}

}  // namespace tovin
