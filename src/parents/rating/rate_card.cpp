#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/popups/small_popup.h"
#include "app/rating/rate_us.h"
#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "parents/rating/review_manager.h"
#include "parents/rating/tap_hint.h"

namespace tovin {
namespace {

constexpr float kLockSeconds = 2;
constexpr float kGatedLockSeconds = 0.5f;
constexpr float kRateDelay = 0.4f;
constexpr float kCloseDelay = 0.5f;
constexpr float kDanceDelay = 0.5f;
constexpr Vec2 kHintPlace{138, -8};

// The game's own rating card, shown where the store's is not used.
class RateCard : public SmallPopup {
 public:
  static void Describe(Schema& schema) {
    schema.Handler("RatebtnClick", &RateCard::RatebtnClick)
        .Handler("Close_Button_Pressed", &RateCard::Close_Button_Pressed);
  }

 protected:
  void OnActivate() override { InputLock::DisableInputForDelay(kLockSeconds); }
  virtual void RatebtnClick(Ref<Object> button) = 0;

  void CloseThen(void (*action)()) {
    GameUIController::Popup_Open_Delay(Self(), kRateDelay, [action] {
      StackManager::close();
      action();
    });
  }

 private:
  void Close_Button_Pressed(Ref<Object> button) {
    ClickSound::Play();
    InputLock::DisableInputForDelay(kLockSeconds);
    GameUIController::Object_Scale_Animation(button);
    Self().At("MainContent").SetActive(false);
    if (review::kStarsGiven.Get() == review::kAllStars) review::AskAgainLater();
    CloseAfter(kCloseDelay);
  }
};

// Opens the store's page, for a card that is shown behind the gate.
class StoreRateCard : public RateCard {
  void OnActivate() override {
    RateCard::OnActivate();
    Start(ShowTapHint(Self().At("MainContent"), kHintPlace));
    CallAfter(kDanceDelay, [this] { Self().Get<Animator>("MainContent/startContainer")->SetEnabled(true); });
  }

  void RatebtnClick(Ref<Object>) override {
    if (GameUIController::AcceptPress(nullptr, kLockSeconds)) CloseThen(RateUs::Open);
  }
};

// Goes through the gate first, for a card that a child may meet.
class GatedRateCard : public RateCard {
  void RatebtnClick(Ref<Object> button) override {
    if (!GameUIController::AcceptPress(button, kGatedLockSeconds)) return;
    CloseThen([] { Gate::Ask(Gate::Request::AboutUsNativeReview); });
  }
};

}  // namespace

// The two rate cards live with their base: they differ only in what a press does.
TOVIN_COMPONENT(StoreRateCard);
// The rate card that a child may meet, beside the one behind the gate.
TOVIN_COMPONENT(GatedRateCard);

}  // namespace tovin
