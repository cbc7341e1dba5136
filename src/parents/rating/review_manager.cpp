#include "parents/rating/review_manager.h"

#include "app/launch/first_launch.h"
#include "app/navigation/stack_manager.h"
#include "app/rating/rate_us.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/scene/schema.h"
#include "parents/outward/shop_controller.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

constexpr float kEarlyRequestDelay = 2;
constexpr float kLaunchDelay = 0.1f;
constexpr int kFirstStarsOpening = 2;
constexpr int kNudgeOpenings = 5;
constexpr const char* kNudgedKey = "sharecall";

bool IsWanted() { return RateUs::IsOffered() && Preferences::GetInt(review::kWanted) == 1; }

}  // namespace

review::Prompt review::PromptOnOpening() {
  if (!RateUs::IsOffered()) return Prompt::None;
  const bool completed = ReviewManager::IsReviewFlowCompleted();
  if (!completed && IsWanted()) return Prompt::StoreReview;
  if (completed && !UsesOwnCard()) return Prompt::None;
  const int due = Preferences::GetInt(kNextStars, completed ? 0 : kFirstStarsOpening);
  return Preferences::GetInt(kPanelOpenings) == due ? Prompt::Stars : Prompt::None;
}

bool review::UsesOwnCard() { return ShopController::detectedCountryCode == "IN"; }

void review::AskAgainLater() {
  if (Preferences::GetInt(kNextStars) == 0) Preferences::SetInt(kNextStars, kLaterOpening);
}

void review::OpenPopup(const char* name) {
  // Two prompts may ask for the same card at once, and a parent should not have to close it twice.
  if (StackManager::GetPeekScreenName() == name) return;
  StackManager::SpawnUIObjectFromResource("Prefabs/UIScreens", name, true);
}

void review::OpenStorePage() {
  Preferences::SetInt(kCompleted, 1);
  RateUs::Open();
}

TOVIN_COMPONENT(ReviewManager);

bool ReviewManager::IsReviewFlowCompleted() { return Preferences::GetInt(review::kCompleted) == 1; }

void ReviewManager::OnFirstFrame() {
  // A new install passes no migration, so it is given the same schedule here.
  if (!Preferences::HasKey(review::kPanelOpenings)) {
    Preferences::SetInt(review::kPanelOpenings, 1);
    Preferences::SetInt(review::kNextStars, kFirstStarsOpening);
  }
  CallAfter(kEarlyRequestDelay, [this] {
    if (Preferences::GetInt(review::kWanted) == 1) RequestReviewFlow();
  });
}

void ReviewManager::RequestReviewFlow() {
  if (!PackDelivery::SourceIsAvailable() || IsReviewFlowCompleted()) return;
  Log("Rate Us Initializing in-app review request flow");
  isRequestSuccess = reviewManager.requestTicket();
  if (!isRequestSuccess) Log("Rate Us Review In-app review request flow eRROR : NoStore");
}

void ReviewManager::DisplayReviewConditions(float delay, bool isFromButtonClick) {
  Log("Rate Us :DisplayReviewConditions={} {} {} {} {}", RateUs::IsOffered(),
      Preferences::GetInt(review::kWanted), IsReviewFlowCompleted(), StackManager::GetPeekScreenName(),
      isFromButtonClick);
  if (!isRequestSuccess) RequestReviewFlow();
  const bool isDue = IsWanted() && !IsReviewFlowCompleted();
  if (!isDue && !isFromButtonClick) return;
  if (!review::UsesOwnCard()) {
    Stop(&ReviewManager::PromptAfter);
    Start(&ReviewManager::PromptAfter, delay, isFromButtonClick);
  } else if (isFromButtonClick) {
    review::OpenStorePage();
  } else {
    Preferences::SetInt(review::kCompleted, 1);
    review::OpenPopup(review::kOwnCard);
  }
}

Routine ReviewManager::PromptAfter(float delay, bool isFromButtonClick) {
  co_await Seconds(delay);
  if (!IsWanted()) co_return;
  if (isFromButtonClick) {
    review::OpenStorePage();
  } else if (isRequestSuccess) {
    Preferences::SetInt(review::kCompleted, 1);
    Start(&ReviewManager::LaunchReviewFlow);
  }
}

Routine ReviewManager::LaunchReviewFlow() {
  co_await Seconds(kLaunchDelay);
  if (!std::exchange(isRequestSuccess, false)) co_return;
  const bool launched = reviewManager.launch();
  Preferences::SetInt(review::kWanted, 0);
  Log("Rate Us in-app review {}", launched ? "has run" : "failed");
}

void ReviewManager::CheckForShareorther() {
  const int next = Preferences::GetInt(review::kNextStars);
  if (next < 1 || Preferences::GetInt(kNudgedKey) != 0) return;
  Preferences::SetInt(kNudgedKey, 1);
  Preferences::SetInt(review::kNextStars, std::max(next - kNudgeOpenings, FirstLaunch::LaunchCount));
}

}  // namespace tovin
