// Asks for a rating on the game's store page. Open it behind the grown-up gate.
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/popups/small_popup.h"
#include "app/rating/rate_us.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

constexpr float kActSeconds = 0.3f;
constexpr float kCloseSeconds = 0.4f;

class RatingPopup : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Field("HandClickAnimation", &RatingPopup::HandClickAnimation)
        .Handler("onRateUsButtonClick", &RatingPopup::onRateUsButtonClick)
        .Handler("onCloseButtonClicked", &RatingPopup::onCloseButtonClicked);
  }

 private:
  void onRateUsButtonClick(Ref<Object> button) {
    // Once it is closing, a second tap must not open the page again.
    if (!InputLock::canInput() || std::exchange(rated_, true)) return;
    onCloseButtonClicked(button);
    if (HandClickAnimation) HandClickAnimation->SetActive(false);
    StackManager::Instance()->CallAfter(kActSeconds, RateUs::Open);
  }
  void onCloseButtonClicked(Ref<Object> button) {
    if (!GameUIController::AcceptPress()) return;
    InputLock::Object_Scale_Animation(button);
    CloseAfter(kCloseSeconds);
  }

  Ref<Object> HandClickAnimation;
  bool rated_ = false;
};
TOVIN_COMPONENT(RatingPopup);

}  // namespace
}  // namespace tovin
