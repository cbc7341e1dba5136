#include "app/navigation/game_ui_controller.h"

#include "app/common/bounce.h"
#include "app/display/lion_placement.h"
#include "app/display/resolution_detector.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/outward.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/animation/tween.h"
#include "engine/core/strings.h"
#include "localisation/ui_language.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

constexpr Bounce kGameplayBounce{.slowness = 1.5f};
constexpr float kOpenLockSeconds = 1;
constexpr float kOpenSeconds = 0.35f;
constexpr float kShopLockSeconds = 2;
constexpr float kShopDelay = 0.3f;
constexpr int kCannonModeId = 1;
constexpr float kSubmarineHeadStart = 0.1f;

}  // namespace

bool GameUIController::AcceptPress(Ref<Object> button, float lockSeconds) {
  if (!InputLock::canInput()) return false;
  StackManager::PlayAudio();
  if (button) Object_Scale_Animation(button);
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
  if (callback) tween::Timer(thisTransform, SetDelay + kOpenSeconds).Then(thisTransform, callback);
}

Routine GameUIController::ChangeFunMode() {
  const bool cannon = Preferences::GetInt("LastModeId") == kCannonModeId;
  Curtain::Lower();
  co_await Seconds(Curtain::kSeconds - (cannon ? 0 : kSubmarineHeadStart));
  if (cannon) Curtain::Hide();
  StackManager::close();
  StackManager::SpawnObjectFromResource("UIPrefab", cannon ? "CannonMode" : "SubmarineMode");
  if (!cannon) Curtain::Hide();
}

Routine GameUIController::CloseScreen() {
  Session::currentModeIsLetterColoring = false;
  co_await CloseScreenLetterWritingMode();
}

Routine GameUIController::CloseScreenLetterWritingMode() {
  KeyboardMode::ResetHighlightImageProperties();
  Destroy(Scene::Find("GamePlayBG"));
  StackManager::ShowGameBG(false);
  Curtain::Lower();
  StackManager::close();
  co_await Seconds(Curtain::kSeconds);
  Curtain::Hide();
  StackManager::ReturnToMainScreen();
}

void GameUIController::OpenShop(std::string URL) {
  InputLock::DisableInputForDelay(kShopLockSeconds);
  Start(&GameUIController::OpenCutsomURL, std::move(URL));
}

Routine GameUIController::OpenCutsomURL(std::string URL) {
  co_await Seconds(kShopDelay);
  Outward::openExternalURL(URL);
}

bool GameUIController::IsRTLlangugaes() { return isArabicLang(ToUpper(uiLanguage)); }

bool GameUIController::isArabicLang(std::string_view languageLocale) {
  return languageLocale == "AR" || languageLocale == "FA" || languageLocale == "UR" || languageLocale == "IW";
}

float GameUIController::NewLionMainScreenScale() {
  return ResolutionDetector::screenType == ScreenType::Normal ? 0.2f : LionPlacement::Scale();
}

}  // namespace tovin
