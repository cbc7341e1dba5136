/*
 * Runs a panel of tabs with one page showing, and decides on opening which badges, tabs and rating
 * prompts appear. OnFirstFrame does the setup in a fixed order, since the rating step looks at the
 * tab already selected. Clicks and requests from the session both end in Select, which swaps tab
 * and page and records first visits. What must outlast a launch lies in stored flags and launch
 * numbers, which are compared with the current launch count.
 */
#include "grownup/tabbed_panel/tabbed_panel.h"

#include "app/audio/click_sound.h"
#include "app/keyboard/highlight_colour.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/launch/first_launch.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/render/fade_group.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/ui/selectable.h"
#include "parents/outward/shop_controller.h"
#include "parents/promotion/stored_values.h"
#include "parents/rating/stored_values.h"
#include "platform/settings.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr const char* kSettingsTab = "Btn-Setting";
constexpr const char* kSettingsPage = "SettingScreen";
constexpr const char* kKidsTab = "Btn-KidsApps";
constexpr const char* kParentsTab = "Btn-ParentApps";
constexpr const char* kShopTab = "Btn-Shop";
constexpr const char* kBackground = "MainContent/BackGround";
// The settings page gets a background 66 lower than the other tabs do.
constexpr Vec2 kSettingsBackground{944, 568}, kOtherBackground{944, 634};
constexpr float kBadgeFadeDelay = 1.2f;
constexpr float kBadgeFadeSeconds = 0.5f;
constexpr float kBadgeFadedAlpha = 0.2f;
constexpr int kShopBadgeLaunches = 3;
constexpr float kPromptLockSeconds = 0.5f;
constexpr float kStarsDelay = 0.5f;
constexpr float kReviewDelay = 3;
constexpr int kPromptEvery = 8;
constexpr float kShareLockSeconds = 0.5f;
constexpr float kBackgroundDelay = 0.2f;
constexpr float kBackgroundSecondStep = 0.25f;
constexpr Vec2 kBackgroundFirst{0, -55}, kBackgroundSecond{-10, -55};
constexpr DeviceValue<int> kNextShopCount{
    "NextDisplayShopCount", 2, "The launch that shows the shop next; kept past the settings' star launch."};

// Fades to 0.2 and then switches the badge off, so its alpha stays at 0.2 until someone resets it.
// With the delay of 1.2 the badge is gone after 1.7 seconds. A panel may lack the badge.
void FadeAway(const Ref<Object>& badge, float delay) {
  if (!badge) return;
  tween::Fade(badge, kBadgeFadedAlpha, kBadgeFadeSeconds).Delay(delay).Then(badge, [badge] {
    badge->SetActive(false);
  });
}

void Hide(const Ref<Object>& badge) {
  if (badge) badge->SetActive(false);
}

// The path of the rating popups in the panel: the only one that has them.
void OpenRatingPopup(const char* name) {
  // A name with no screen under that path opens nothing.
  if (StackManager::HasScreen("Prefabs/UIScreens", name))
    StackManager::SpawnObjectFromResource("Prefabs/UIScreens", name);
}

}  // namespace

TOVIN_COMPONENT(TabbedPanel);

void TabSelection::Describe(Schema& schema) {
  schema.Field("btnTab", &TabSelection::btnTab).Field("tabContent", &TabSelection::tabContent);
}

void TabbedPanel::Describe(Schema& schema) {
  using M = TabbedPanel;
  // The order of the "tab" list matters: the code takes entry 0 as the settings, 1 as the shop and
  // 2 as the other apps.
  schema.Field("CurrentSelectedTAB", &M::CurrentSelectedTAB)
      .Field("CurrentSelectedContent", &M::CurrentSelectedContent)
      .Field("TabSelectionButtonsPanel", &M::TabSelectionButtonsPanel)
      .Field("FadeKids_Badge", &M::FadeKids_Badge)
      .Field("FadeParents_Badge", &M::FadeParents_Badge)
      .Field("WhyItsFreeBadgeObj", &M::WhyItsFreeBadgeObj)
      .List("tab", &M::MainTabBtnSelect)
      .Field("IsSoundInitialize", &M::IsSoundInitialize)
      .Field("isOpenFromVideo", &M::isOpenFromVideo)
      .Handler("OnTabBtnClick", &M::OnTabBtnClick)
      .Handler("onShopPanelShow", &M::onShopPanelShow)
      .Handler("OnRateUsRow", &M::OnRateUsRow)
      .Handler("OnCloseBtnClicked", &M::OnCloseBtnClicked)
      .Handler("OnNativeShareBtnClick", &M::OnNativeShareBtnClick);
}

void TabbedPanel::OnCreate() {
  // A panel created while another is the Instance does not replace it.
  if (!Instance) Instance = this;
}

void TabbedPanel::OnActivate() {
  // The first activation comes before the first frame, which shows the badge itself; later
  // activations do it here.
  if (started_) ShowShopBadge();
}

// A shop badge once seen stays away until the game has been started a few times more.
void TabbedPanel::ShowShopBadge() {
  // Select stores the current launch plus 3 on a first visit. Seen at launch 5, the badge stays
  // away during launches 5 to 7 and returns when the panel opens in launch 8.
  const bool seenLately = ShopController::kLaunches.Get() != kShopBadgeLaunch.Get() && kShopSeen.Get() == 1;
  if (seenLately || !WhyItsFreeBadgeObj) return;
  WhyItsFreeBadgeObj->SetActive(true);
  // An earlier fade left the alpha at 0.2.
  WhyItsFreeBadgeObj->GetOrAdd<FadeGroup>().alpha = 1;
  // Clearing both values makes the next visit to the shop tab count as a first one again.
  kShopSeen.Set(0);
  kShopBadgeLaunch.Set(0);
}

void TabbedPanel::OnFirstFrame() {
  started_ = true;
  ShowShopBadge();
  ShowBadges();
  CurrentSelectedContent->SetActive(true);
  CurrentSelectedTAB->At("Selectbtn").SetActive(true);
  // Closes what is on top before this panel is pushed; a panel opened from a video leaves that
  // screen in place.
  if (!isOpenFromVideo) StackManager::close();
  StackManager::Push(Self());
  TabSelectionButtonsPanel->SetActive(true);
  OpenRequestedTab();
  if (Outward::isValidCountryForShop()) {
    // Must run before ShowRateUsRow, which can move the prompt launch that this compares with.
    UpdateShopCount();
  } else {
    MainTabBtnSelect.at(1).btnTab->SetActive(false);
  }
  // The other apps come from the settings; without them there is nothing to show.
  MainTabBtnSelect.at(2).btnTab->SetActive(!Settings().Table("app").empty());
  // Needs the requested tab to be selected already, since the prompt is offered only on the
  // settings tab.
  ShowRateUsRow();
  CallAfter(kBackgroundDelay, &TabbedPanel::AdjustBackground);
}

void TabbedPanel::ShowBadges() {
  // Read before the flag is set below, so on the first showing the badge fades instead of
  // vanishing at once.
  const bool kidsSeen = promotion::kKidsAppsSeen.Get() == 1;
  if (Self().name == "MoreAppsNew" && !kidsSeen) {
    promotion::kKidsAppsSeen.Set(1);
    FadeAway(FadeKids_Badge, kBadgeFadeDelay);
  }
  if (kidsSeen) Hide(FadeKids_Badge);
  if (promotion::kParentsAppsSeen.Get() == 1) Hide(FadeParents_Badge);
}

void TabbedPanel::OpenRequestedTab() {
  using enum Session::ScreenToOpen;
  // Muted while a tab is selected by request, so that only a real click makes a sound; the old
  // value is put back at the end.
  const bool sound = std::exchange(IsSoundInitialize, false);
  switch (Session::_ScreenToOpen) {
    case SettingScreen: Select(MainTabBtnSelect.at(0)); break;
    case MoreApps: Select(MainTabBtnSelect.at(2)); break;
    case WhyItsFree:
    case OurStory:
      // Both story requests open the shop tab and also leave a record that the story was opened.
      kStoryOpened.Set(1);
      Select(MainTabBtnSelect.at(1));
      break;
    case ShopScreen: Select(MainTabBtnSelect.at(1)); break;
    // Any other request keeps the tab that the scene starts with.
    default: break;
  }
  IsSoundInitialize = sound;
}

void TabbedPanel::OnTabBtnClick(Ref<Object> button) {
  if (!InputLock::canInput()) return;
  for (const TabSelection& tab : MainTabBtnSelect) {
    if (tab.btnTab == button) Select(tab);
  }
  if (KeyboardMode::IsOn() && HighlightColour::Instance)
    HighlightColour::Instance->OnScreenStatusUpdatedEventFire(true, "Setting_ScreenNew");
}

void TabbedPanel::Select(const TabSelection& tab) {
  if (IsSoundInitialize) ClickSound::Play();
  // The old tab is hidden before the new one is shown, so that choosing the current tab again ends
  // with it visible.
  CurrentSelectedTAB->At("Selectbtn").SetActive(false);
  CurrentSelectedContent->SetActive(false);
  CurrentSelectedTAB = tab.btnTab;
  CurrentSelectedContent = tab.tabContent;
  CurrentSelectedTAB->At("Selectbtn").SetActive(true);
  CurrentSelectedContent->SetActive(true);
  const std::string& name = CurrentSelectedTAB->name;
  Self().At(kBackground).SetSize(name == kSettingsTab ? kSettingsBackground : kOtherBackground);

  // Marks a tab as seen and fades its badge, once; later visits return at the first line.
  const auto firstVisit = [](const DeviceValue<int>& seen, const Ref<Object>& badge) {
    if (seen.Get() == 1) return;
    seen.Set(1);
    FadeAway(badge, 0);
  };
  if (name == kParentsTab) firstVisit(promotion::kParentsAppsSeen, FadeParents_Badge);
  if (name == kKidsTab) firstVisit(promotion::kKidsAppsSeen, FadeKids_Badge);
  // The flag is tested before firstVisit sets it, so the return launch is stored only on a first
  // visit and later visits don't push it back.
  if (name == kShopTab && kShopSeen.Get() != 1) {
    firstVisit(kShopSeen, WhyItsFreeBadgeObj);
    kShopBadgeLaunch.Set(ShopController::kLaunches.Get() + kShopBadgeLaunches);
  }
}

Object& TabbedPanel::RateUsRow() const {
  return MainTabBtnSelect.at(0).tabContent->At("SettingScreenBoard/NewPanel/Rate_Us");
}

Object& TabbedPanel::VideoRow() const {
  return MainTabBtnSelect.at(0).tabContent->At("SettingScreenBoard/NewPanel/Video");
}

// Whether the row that asks for a rating is shown, and whether the stars are offered now.
void TabbedPanel::ShowRateUsRow() {
  // Only a value of 1 lets the stars be offered; 0 is treated below like two dislikes.
  const int aboveSix = review::kDeviceCanRate.Get();
  int dislikes = review::kDislikes.Get();
  if (aboveSix == 0) {
    const Ref<Selectable> settingsTab = MainTabBtnSelect.at(0).btnTab->Get<Selectable>();
    // The rating row is about to go, so the keyboard steps from the settings tab straight to the
    // video row.
    if (settingsTab) settingsTab->down = VideoRow().GetInChildren<Selectable>();
    dislikes = 2;
  }
  const int launches = FirstLaunch::LaunchCount;
  const bool removed = review::kRowRemoved.Get() == 1;
  if (aboveSix != 1 || dislikes > 1 || launches < 2) {
    // Hides the row for this showing only and stores nothing. With two dislikes and a prompt
    // launch of 9, it is hidden at launch 5 and left alone at launch 9.
    if (dislikes > 1 && (launches < review::kRowPromptLaunch.Get() || aboveSix != 1)) {
      RateUsRow().SetActive(false);
      VideoRow().anchoredPosition = {};
    } else if (dislikes <= 1 && aboveSix == 1 && removed) {
      // Reached during the first launch only: a removal stored earlier still holds.
      ApplyDislike();
    }
  } else if (review::kRateUsDone.Get() == 0 &&
             Session::_ScreenToOpen == Session::ScreenToOpen::SettingScreen) {
    RateUsPromptStep(launches);
    // Read afresh, because the step above clears the flag when a prompt is due.
    if (review::kRowRemoved.Get() == 1) ApplyDislike();
  } else if (aboveSix == 1 && removed) {
    ApplyDislike();
  }
}

void TabbedPanel::RateUsPromptStep(int launchCount) {
  ShowRateUsPopup = review::kRowPromptLaunch.Get();
  if (CurrentSelectedTAB->name != kSettingsTab) return;
  // At launch 10 with a prompt launch of 10, the row is allowed back and the next prompt is set
  // for launch 18.
  if (launchCount >= ShowRateUsPopup) {
    review::kRowRemoved.Set(0);
    review::kRowPromptLaunch.Set(launchCount + kPromptEvery);
    // Step 0 offers the stars, and only at a due launch. Step 1 goes on to the review below at
    // whatever launch the settings open. After step 2 neither is offered.
    if (review::kRowPromptStep.Get() == 0) {
      InputLock::DisableInputForDelay(kPromptLockSeconds);
      CallAfter(kStarsDelay, [] { OpenRatingPopup("StarForGame"); });
      return;
    }
  }
  if (review::kRowPromptStep.Get() != 1) return;
  InputLock::DisableInputForDelay(kPromptLockSeconds);
  review::kRowPromptStep.Set(1);
  CallAfter(kReviewDelay, &TabbedPanel::OfferReviewLater);
}

void TabbedPanel::OfferReviewLater() {
  // Three seconds have passed, so the grown-up may have changed tab or opened a popup. The step
  // then stays at 1, and a later opening can try again.
  if (CurrentSelectedContent->name != kSettingsPage ||
      StackManager::GetPeekScreenName() != "Setting_ScreenNew")
    return;
  // Stored before the popup opens, so the review is offered once.
  review::kRowPromptStep.Set(2);
  OpenRatingPopup("ReviewAndRatePopup");
}

void TabbedPanel::ApplyDislike() {
  review::kRowDislikeHand.Set(1);
  review::kRowHandShown.Set(1);
  // Makes the removal last over launches, until RateUsPromptStep clears it at the next due launch.
  review::kRowRemoved.Set(1);
  RateUsRow().SetActive(false);
  // The video row goes to its anchor's origin whenever the rating row is hidden.
  VideoRow().anchoredPosition = {};
}

// Where the two counts differ, the shop is only looked at: there is nothing to change.
void TabbedPanel::UpdateShopCount() {
  ShowRateUsPopup = review::kRowPromptLaunch.Get();
  NextDisplayShopCount = kNextShopCount.Get();
  // If both counts are 2, the shop's becomes 3, so the shop and the stars don't fall on the same
  // launch.
  if (ShowRateUsPopup == NextDisplayShopCount) kNextShopCount.Set(NextDisplayShopCount + 1);
}

void TabbedPanel::AdjustBackground() {
  Object& background = Self().At(kBackground);
  // Only a background scaled below full width is moved, in two steps: 0.2 and 0.45 seconds after
  // the first frame.
  if (background.scale.x >= 1) return;
  background.anchoredPosition = kBackgroundFirst;
  CallAfter(kBackgroundSecondStep, [&background] { background.anchoredPosition = kBackgroundSecond; });
}

void TabbedPanel::OnRateUsRow() {
  if (!InputLock::canInput()) return;
  ClickSound::Play();
  // Placed under the panel's own parent, so it is a sibling of the panel and not part of it.
  StackManager::SpawnScreen(Template("UIPrefab/RateUsScreen"), *Self().Parent());
}

void TabbedPanel::OnCloseBtnClicked() {
  ClickSound::Play();
  // The panel leaves the stack before the main screen is asked for.
  StackManager::close();
  StackManager::ReturnToMainScreen();
}

void TabbedPanel::OnNativeShareBtnClick(std::string app) {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelayKeyboard(kShareLockSeconds);
  ClickSound::Play();
  Outward::share(app, "", "");
}

}  // namespace tovin
