#pragma once

#include <functional>

#include "app/common/singleton.h"
#include "parents/rating/stored_values.h"

namespace tovin {

// When a grown-up is asked for a rating. The schedule is kept on the device (parents/rating/stored_values.h).
namespace review {

inline constexpr const char* kStarPopup = "StarForGame";
inline constexpr const char* kOwnCard = "RateForGame";

inline constexpr int kAllStars = 5;
inline constexpr int kLaterOpening = 6;

enum class Prompt { None, Stars, StoreReview };
// What this opening of the grown-up panel calls for.
Prompt PromptOnOpening();
// Where the game's own card stands in for the store's.
bool UsesOwnCard();
// Unless the star popup has its opening already.
void AskAgainLater();
void OpenPopup(const char* name);
// Also marks the review as done.
void OpenStorePage();

}  // namespace review

// A store's review card inside the game. A desktop has none, so every request for a ticket fails.
struct StoreReview {
  std::function<bool()> requestTicket = [] { return false; };
  std::function<bool()> launch = [] { return false; };
};

// Asks for a rating in the best way there is: the store's card, the game's own, or the store's page.
class ReviewManager : public Singleton<ReviewManager> {
 public:
  StoreReview reviewManager;
  bool isRequestSuccess = false;  // A ticket is in hand.

  static bool IsReviewFlowCompleted();
  // The first share on a device brings the star popup closer.
  static void CheckForShareorther();

  void RequestReviewFlow();
  void DisplayReviewConditions(float delay, bool isFromButtonClick);

 private:
  void OnFirstFrame() override;
  Routine PromptAfter(float delay, bool isFromButtonClick);
  Routine LaunchReviewFlow();
};

}  // namespace tovin
