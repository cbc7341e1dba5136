/*
 * Decides when a rating is asked for and carries the request out. PromptOnOpening only reads the
 * stored values and names a prompt; DisplayReviewConditions does the asking, handing over to
 * PromptAfter and, with a ticket in hand, to LaunchReviewFlow. kWanted opens the way to a review,
 * kCompleted marks it as done, and kNextStars holds the panel opening at which the stars are due.
 * RequestReviewFlow sets isRequestSuccess and LaunchReviewFlow uses it up.
 */
#include "parents/rating/review_manager.h"

#include "app/launch/first_launch.h"
#include "app/navigation/stack_manager.h"
#include "app/rating/rate_us.h"
#include "content/packs/one_pack_fetch.h"
#include "engine/scene/schema.h"
#include "parents/outward/shop_controller.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/preferences.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr float kEarlyRequestDelay = 2;
constexpr float kLaunchDelay = 0.1f;
constexpr int kFirstStarsOpening = 2;
constexpr int kNudgeOpenings = 5;
// The same key as kNextStars, but read as 2 where nothing is stored.
constexpr DeviceValue<int> kNextStarsUntilReviewed{review::kNextStars.key, kFirstStarsOpening,
                                                   review::kNextStars.meaning};
constexpr DeviceValue<int> kShareNudged{"sharecall", 0,
                                        "1 once a first share brought the star popup closer."};

bool IsWanted() { return RateUs::IsOffered() && review::kWanted.Get() == 1; }

}  // namespace

review::Prompt review::PromptOnOpening() {
  if (!RateUs::IsOffered()) return Prompt::None;
  const bool completed = ReviewManager::IsReviewFlowCompleted();
  if (!completed && IsWanted()) return Prompt::StoreReview;
  if (completed && !UsesOwnCard()) return Prompt::None;
  // Until a review is done, an install that never had its schedule set is given the first one.
  const int due = completed ? kNextStars.Get() : kNextStarsUntilReviewed.Get();
  // Only an exact match counts: with 2 due, the second opening prompts and the third does not.
  return kPanelOpenings.Get() == due ? Prompt::Stars : Prompt::None;
}

bool review::UsesOwnCard() { return ShopController::Country() == "IN"; }

void review::AskAgainLater() {
  // Zero stands for no opening set; one that is set is kept, even if it has passed.
  if (kNextStars.Get() == 0) kNextStars.Set(kLaterOpening);
}

void review::OpenPopup(const char* name) {
  // Two prompts may ask for the same card at once, and a parent should not have to close it twice.
  if (StackManager::GetPeekScreenName() == name) return;
  StackManager::SpawnUIObjectFromResource("Prefabs/UIScreens", name, true);
}

void review::OpenStorePage() {
  // Marked on opening the page, as nothing here learns whether a rating was given there.
  kCompleted.Set(1);
  RateUs::Open();
}

TOVIN_COMPONENT(ReviewManager);

bool ReviewManager::IsReviewFlowCompleted() { return review::kCompleted.Get() == 1; }

void ReviewManager::OnFirstFrame() {
  // A new install passes no migration, so it is given the same schedule here.
  if (!review::kPanelOpenings.IsSet()) {
    review::kPanelOpenings.Set(1);
    review::kNextStars.Set(kFirstStarsOpening);
  }
  // Asked for early, so that a ticket can be in hand by the time a prompt is due.
  CallAfter(kEarlyRequestDelay, [this] {
    if (review::kWanted.Get() == 1) RequestReviewFlow();
  });
}

void ReviewManager::RequestReviewFlow() {
  if (!PackDelivery::SourceIsAvailable() || IsReviewFlowCompleted()) return;
  Log("Rate Us Initializing in-app review request flow");
  isRequestSuccess = reviewManager.requestTicket();
  if (!isRequestSuccess) Log("Rate Us Review In-app review request flow eRROR : NoStore");
}

void ReviewManager::DisplayReviewConditions(float delay, bool isFromButtonClick) {
  Log("Rate Us :DisplayReviewConditions={} {} {} {} {}", RateUs::IsOffered(), review::kWanted.Get(),
      IsReviewFlowCompleted(), StackManager::GetPeekScreenName(), isFromButtonClick);
  if (!isRequestSuccess) RequestReviewFlow();
  const bool isDue = IsWanted() && !IsReviewFlowCompleted();
  if (!isDue && !isFromButtonClick) return;
  if (!review::UsesOwnCard()) {
    // A repeated call replaces the prompt that is still waiting, so two do not follow each other.
    Stop(&ReviewManager::PromptAfter);
    Start(&ReviewManager::PromptAfter, delay, isFromButtonClick);
  } else if (isFromButtonClick) {
    review::OpenStorePage();
  } else {
    review::kCompleted.Set(1);
    review::OpenPopup(review::kOwnCard);
  }
}

Routine ReviewManager::PromptAfter(float delay, bool isFromButtonClick) {
  co_await Seconds(delay);
  // Read again, as kWanted may have been cleared during the wait.
  if (!IsWanted()) co_return;
  if (isFromButtonClick) {
    review::OpenStorePage();
  } else if (isRequestSuccess) {
    // Reached only with a ticket; without one nothing is marked, and a later call can try again.
    review::kCompleted.Set(1);
    Start(&ReviewManager::LaunchReviewFlow);
  }
}

Routine ReviewManager::LaunchReviewFlow() {
  co_await Seconds(kLaunchDelay);
  // The ticket is read and cleared in one step, so it serves for one launch. kWanted is cleared
  // afterwards even if that launch fails.
  if (!std::exchange(isRequestSuccess, false)) co_return;
  const bool launched = reviewManager.launch();
  review::kWanted.Set(0);
  Log("Rate Us in-app review {}", launched ? "has run" : "failed");
}

void ReviewManager::CheckForShareorther() {
  const int next = review::kNextStars.Get();
  // A share while no opening is set leaves the nudge unused for a later share.
  if (next < 1 || kShareNudged.Get() != 0) return;
  kShareNudged.Set(1);
  // With 6 stored the difference is 1; a LaunchCount of 3 raises that to 3.
  review::kNextStars.Set(std::max(next - kNudgeOpenings, FirstLaunch::LaunchCount));
}

}  // namespace tovin
