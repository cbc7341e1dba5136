/*
 * Compares the game's state with what the previous call saw and reports a grown-up action unless
 * an answered gate covers it. Admit stamps the time of the answer, GrownUpDeed finds what has
 * changed, and Breach weighs the two and lets the admission lapse.
 */
#include "wiring/gate_watch.h"

#include <algorithm>

#include "app/navigation/gate.h"
#include "app/navigation/stack_manager.h"
#include "engine/core/clock.h"
#include "platform/device.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

// An action may come this long after the gate has given way to the home screen.
constexpr double kActionSeconds = 1;
// The screens that only the panel, or a right answer itself, opens.
constexpr std::string_view kGrownUpScreens[] = {
    "Setting_ScreenNew",  "AddUpdateUserPopup",    "TeachMode",           "PlayerSetting",
    "HideSettingScreen",  "HideMainScreenButtons", "ModifyGrownUpScreen", "ReportCard",
    "StarForGame",        "RateForGame",           "OurStory_Video",      "TranslationFeedback",
    "Animatedgifs_Popup", "workSheetPopup",        "worksheetZoomPopup",  "PinterestConfirmationPopup"};

}  // namespace

GateWatch::GateWatch() { Gate::OnAnswered.Add(this, &GateWatch::Admit); }

void GateWatch::Admit() { admittedAt_ = Clock::Now(); }

std::string GateWatch::Breach() {
  // Asked even while admitted, because it also updates what was last seen; otherwise a permitted
  // request would be reported once the admission had lapsed.
  const std::string deed = GrownUpDeed();
  if (!admittedAt_) return deed;
  const bool isHome = StackManager::GetPeekScreenName() == "MainScreen";
  // With an answer at 10 s and the home screen on top, the admission ends at the first call after
  // 11 s. Under any other screen it lasts.
  if (isHome && Clock::Now() > *admittedAt_ + kActionSeconds) admittedAt_.reset();
  return {};
}

std::string GateWatch::GrownUpDeed() {
  const std::vector<std::string>& requests = Device::Current().outwardRequests;
  const size_t requestsBefore = std::exchange(requestsSeen_, requests.size());
  const std::string childBefore = std::exchange(childSeen_, UserDataManager::ActiveName());
  if (requests.size() > requestsBefore) return requests.back();
  // An empty earlier name means no child was known yet, so the first one seen is not a change.
  if (!childBefore.empty() && childBefore != childSeen_) return "the profile of " + childSeen_;
  for (const Ref<Object>& screen : StackManager::popupStack) {
    if (screen && std::ranges::count(kGrownUpScreens, screen->name) > 0) return screen->name;
  }
  return {};
}

}  // namespace tovin
