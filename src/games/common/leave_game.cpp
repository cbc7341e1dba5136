/*
 * Takes the player from a game or its chooser back to the home screen. LeaveGame marks the screen
 * as leaving and lowers the curtain, and a routine then clears the screen away behind it.
 */
#include "games/common/leave_game.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/curtain.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/screen_transitions.h"
#include "app/navigation/stack_manager.h"
#include "home/flow/between_rounds_walk.h"
#include "home/flow/close_handle.h"
#include "rewards/certificates/certificate_unlock_popup.h"

namespace tovin {
namespace {

// The last screen asked to leave, by which a repeated request is recognised.
Ref<Object> leaving;

Routine ReturnHomeFrom(Ref<Object> screen) {
  co_await Seconds(Curtain::kSeconds);
  Curtain::Hide();
  Destroy(CloseHandle::Current());
  // The loop pops until the screen is on top, so without this check it would empty the stack and
  // run past its end.
  if (screen && StackManager::Holds(*screen)) {
    while (StackManager::popupStack.back() != screen) StackManager::PopAndDestroy();
    StackManager::close();
  }
  Destroy(screen);
  StackManager::ShowGameBG(false);
  StackManager::ReturnToMainScreen();
}

}  // namespace

void LeaveGame(Object& screen, Backdrop backdrop) {
  if (IsLeaving(screen)) return;
  leaving = screen;
  KeyboardMode::ResetHighlightImageProperties();
  Destroy(BetweenRoundsWalk::Current());
  StackManager::ShowGameBG(backdrop == Backdrop::Gameplay);
  Curtain::Lower();
  // Run by ScreenTransitions, because the routine destroys the screen itself partway through.
  ScreenTransitions::Instance().Start(ReturnHomeFrom(screen));
}

bool IsLeaving(const Object& screen) { return leaving == &screen; }

Routine LeaveChooser(Ref<Object> chooser) {
  chooser->scale = {};
  InputLock::DisableInputForDelay(Curtain::kSeconds);
  co_await NextFrame();
  Curtain::Hide();
  std::erase(StackManager::popupStack, chooser);
  StackManager::ReturnToMainScreen();
  chooser->Destroy();
}

bool ShowPendingCertificate() { return CertificateUnlockPopup::ShowIfDue(); }

}  // namespace tovin
