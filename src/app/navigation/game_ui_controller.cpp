/*
 * Answers presses in two parts: AcceptPress consults the input lock before any sound or bounce,
 * and Popup_Open_Delay locks input and ties the follow-up to a timer on the pressed object.
 */
#include "app/navigation/game_ui_controller.h"

#include "app/audio/click_sound.h"
#include "app/common/bounce.h"
#include "app/navigation/input_lock.h"
#include "engine/animation/tween.h"

namespace tovin {
namespace {

constexpr Bounce kGameplayBounce{.slowness = 1.5f};
constexpr float kOpenLockSeconds = 1;
constexpr float kOpenSeconds = 0.35f;

}  // namespace

bool GameUIController::AcceptPress(Ref<Object> button, float lockSeconds) {
  if (!InputLock::canInput()) return false;
  ClickSound::Play();
  if (button) Object_Scale_Animation(button);
  // DisableInputForDelay takes zero as a request to unlock, so it is called only when there is
  // time to lock for.
  if (lockSeconds > 0) InputLock::DisableInputForDelay(lockSeconds);
  return true;
}

void GameUIController::Object_Scale_Animation(Ref<Object> thisTransform, float SetDelay, float scale) {
  Bounce{.restingScale = scale}.Play(thisTransform, SetDelay);
}

void GameUIController::GameplayObject_Scale_Animation(Ref<Object> thisTransform, float SetDelay) {
  kGameplayBounce.Play(thisTransform, SetDelay);
}

void GameUIController::Popup_Open_Delay(Ref<Object> thisTransform, float SetDelay,
                                        std::function<void()> callback) {
  InputLock::DisableInputForDelay(kOpenLockSeconds);
  // A SetDelay of 0.3 runs the callback at 0.65 s, inside the 1 s lock; above 0.65 the lock ends
  // first.
  if (callback) tween::Timer(thisTransform, SetDelay + kOpenSeconds).Then(thisTransform, callback);
}

}  // namespace tovin
