/*
 * Swaps screens in routines that lower the curtain, time their steps against Curtain::kSeconds and
 * then hide it.
 */
#include "app/navigation/screen_transitions.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/navigation/stack_manager.h"

namespace tovin {
namespace {

constexpr float kSubmarineHeadStart = 0.1f;

}  // namespace

Routine ScreenTransitions::ChangeFunMode(FunMode game) {
  const bool cannon = game == FunMode::Cannon;
  Curtain::Lower();
  // The cannon game waits the full 3 s and is spawned after the curtain is told to hide; the
  // submarine game is spawned at 2.9 s, before that.
  co_await Seconds(Curtain::kSeconds - (cannon ? 0 : kSubmarineHeadStart));
  if (cannon) Curtain::Hide();
  StackManager::close();
  StackManager::SpawnObjectFromResource("UIPrefab", cannon ? "CannonMode" : "SubmarineMode");
  if (!cannon) Curtain::Hide();
}

Routine ScreenTransitions::CloseScreenLetterWritingMode() {
  KeyboardMode::ResetHighlightImageProperties();
  Destroy(Scene::Find("GamePlayBG"));
  StackManager::ShowGameBG(false);
  Curtain::Lower();
  // Done before the wait, so it acts on the screen that is on top now and not on one opened during
  // those 3 s.
  StackManager::close();
  co_await Seconds(Curtain::kSeconds);
  Curtain::Hide();
  StackManager::ReturnToMainScreen();
}

}  // namespace tovin
