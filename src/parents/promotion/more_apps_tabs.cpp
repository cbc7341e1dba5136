/*
 * Shows one page at a time under a row of tabs and retires the badges of pages that have been
 * looked at. The first activation works out which tabs to offer from the pages' own active state,
 * then opens the first of them through ManageButtons; later presses reach the same method through
 * OnTabBtnClick. Tabs and pages are paired by index, and the stored seen values decide which
 * badges remain.
 */
#include "parents/promotion/more_apps_tabs.h"

#include "app/audio/click_sound.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/tween.h"
#include "engine/scene/schema.h"
#include "parents/promotion/stored_values.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr float kLockSeconds = 0.5f;
constexpr float kBadgeWait = 1;
constexpr float kBadgeFadeSeconds = 0.5f;
constexpr float kBadgeFadedAlpha = 0.2f;
constexpr const char* kKidsTab = "Btn-KidsGames";
constexpr const char* kParentsTab = "Btn-ParentGames";

}  // namespace

TOVIN_COMPONENT(MoreAppsTabs);

void MoreAppsTabs::Describe(Schema& schema) {
  schema.Field("tabs", &MoreAppsTabs::tabs_)
      .Field("pages", &MoreAppsTabs::pages_)
      .Field("FadeKids_Badge", &MoreAppsTabs::FadeKids_Badge)
      .Field("FadeParents_Badge", &MoreAppsTabs::FadeParents_Badge)
      .Handler("OnTabBtnClick", &MoreAppsTabs::OnTabBtnClick);
}

// A page that has nothing to show has switched itself off when it was made.
void MoreAppsTabs::OnActivate() {
  // A selected tab means that the set-up has run. By then only the open page is active, and
  // reading the states again would hide the other tabs.
  if (CurrentSelectedTAB) return;
  for (size_t i = 0; i < tabs_.size() && i < pages_.size(); ++i) {
    tabs_[i]->SetActive(pages_[i]->IsActiveSelf());
    pages_[i]->SetActive(false);
  }
  // Badges already seen go first, because ManageButtons fades a badge only if it is still active.
  ManageBadge_Ontabs();
  for (const Ref<Object>& tab : tabs_) {
    if (tab->IsActiveSelf()) return ManageButtons(tab, kBadgeWait);
  }
}

void MoreAppsTabs::ManageBadge_Ontabs() {
  if (promotion::kKidsAppsSeen.Get() == 1) FadeKids_Badge->SetActive(false);
  if (promotion::kParentsAppsSeen.Get() == 1) FadeParents_Badge->SetActive(false);
}

void MoreAppsTabs::ManageButtons(Ref<Object> tab, float badgeWait) {
  if (CurrentSelectedTAB) CurrentSelectedTAB->At("Selectbtn").SetActive(false);
  CurrentSelectedTAB = tab;
  tab->At("Selectbtn").SetActive(true);
  // The old page goes off before the new one goes on, so opening the same tab again leaves its
  // page on.
  if (CurrentSelectedContent) CurrentSelectedContent->SetActive(false);
  for (size_t i = 0; i < tabs_.size() && i < pages_.size(); ++i) {
    if (tabs_[i] != tab) continue;
    CurrentSelectedContent = pages_[i];
    pages_[i]->SetActive(true);
  }
  const Ref<Object> badge = tab->name == kKidsTab      ? FadeKids_Badge
                            : tab->name == kParentsTab ? FadeParents_Badge
                                                       : nullptr;
  if (badge && badge->IsActiveSelf())
    Start(FadeBadge(badge, tab->name == kKidsTab ? promotion::kKidsAppsSeen : promotion::kParentsAppsSeen,
                    badgeWait));
}

void MoreAppsTabs::OnTabBtnClick(Ref<Object> tab) {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kLockSeconds);
  ClickSound::Play();
  if (!CurrentSelectedTAB || tab == CurrentSelectedTAB) return;
  ManageButtons(tab);
}

// The badge is stored as seen only once it has faded.
Routine MoreAppsTabs::FadeBadge(Ref<Object> badge, DeviceValue<int> seen, float wait) {
  // For the tab opened at the start this is 1 s of waiting and 0.5 s of fading, 1.5 s in all;
  // after a press on a tab only the 0.5 s remain.
  co_await Seconds(wait);
  co_await tween::Fade(badge, kBadgeFadedAlpha, kBadgeFadeSeconds);
  seen.Set(1);
  badge->SetActive(false);
}

}  // namespace tovin
