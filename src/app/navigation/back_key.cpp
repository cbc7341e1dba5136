/*
 * Turns a press of the Escape key into an action on the top screen. OnFrame drops presses that
 * must not count and offers the rest to the screen's interceptBackKey. What is left goes to back,
 * which asks to quit on the home screen and elsewhere lets BackOutOf choose between leaving a
 * game, the screen's own way back and a plain pop.
 */
#include "app/audio/bg_music_controller.h"
#include "app/navigation/back_key_warning.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "engine/input/input.h"

namespace tovin {
namespace {

constexpr float kExitLockSeconds = 3.5f;

}  // namespace

void StackManager::OnFrame() {
  if (!Input::KeyDown(Key::Escape)) return;
  if (!backKeyAllowed || IsLeafAnimation() || InputLock::IsFirstLaunchPopupOpen) return;
  const auto& intercept = ScreenRules::For(GetPeekScreenName()).interceptBackKey;
  if (!intercept || !intercept(*popupStack.back())) back();
}

void StackManager::back() {
  const std::string name = GetPeekScreenName();
  Log("SM:back peekObjName {}", name);
  if (name == "MainScreen") return AskToQuit();

  Log("on back Press | {} | {}", name, InputLock::canInput() ? "True" : "False");
  // Code can call this without a key press, and then it ends a hold that OnFrame would have
  // respected.
  backKeyAllowed = true;
  if (!name.empty()) BackOutOf(*popupStack.back());
  if (GetPeekScreenName() == "OnBoardingHelpPopup") InputLock::IsFirstLaunchPopupOpen = true;
  EventFireForScreenChange();
}

void StackManager::AskToQuit() {
  // Spawning does not push, so the popup is put on the stack here.
  if (const Ref<Object> popup = SpawnObjectFromResource("UIPrefab", "QuitConformPopup")) Push(popup);
}

void StackManager::BackOutOf(Object& screen) {
  const ScreenRules& rules = ScreenRules::For(screen.name);
  // Tested before `back`, so a screen that sets both is left as a game.
  if (rules.exitGame) return Instance()->ExitGameOnSecondPress(screen);
  if (rules.back) return rules.back(screen);
  Log("{}", screen.name);
  PopAndDestroy();
}

void StackManager::ExitGameOnSecondPress(Object& game) {
  Log("backcount : {} | peekObjName : {}", GamePlayAccidentalBack->backcount(), game.name);
  // A first press ends here, with only the warning raised.
  if (!GamePlayAccidentalBack->RegisterPress()) return;
  OnGameExiting();
  BgMusicController::stopAllGameplayAudio();
  InputLock::DisableInputForDelay(kExitLockSeconds);
  ScreenRules::For(game.name).exitGame(game);
}

void StackManager::DisableBackButtonDelay(float seconds) {
  backKeyAllowed = false;
  EnableBack(seconds);
}

void StackManager::EnableBack(float seconds) {
  Instance()->CallAfter(seconds, [] { backKeyAllowed = true; });
}

}  // namespace tovin
