// What each of the two gates does with an answer.
#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/scene/schema.h"
#include "grownup/gate/gate_screen.h"
#include "grownup/stacking.h"
#include "profiles/screens/profile_switcher.h"

namespace tovin {

// The two gates share one question and pad, and differ only in what an answer does.
TOVIN_COMPONENT(GrownupGate);
// Beside the grown-ups' gate: the same question, only another answer.
TOVIN_COMPONENT(ChildSwitchGate);

// Only the toy shop's request changes the question: spelled digits become an addition there, and
// other types stay as chosen.
QuestionType GrownupGate::Type() const {
  const bool toToyShop = Session::_ScreenToOpen == Gate::Request::WoodenToyStore;
  const QuestionType chosen = ChosenQuestionType();
  return toToyShop && chosen == QuestionType::SpelledDigits ? QuestionType::Addition : chosen;
}

void GrownupGate::OnWrongAnswer() { Start(&GrownupGate::WrongPassword); }

Routine GrownupGate::OnRightAnswer() {
  // Kept in a local, so that nothing of the gate is needed once Dismiss has taken it away. The
  // gate goes before the action runs, or a screen stacked by the action would be removed along
  // with it.
  const Gate::Action action = Gate::ActionFor(Session::_ScreenToOpen);
  Gate::OnAnswered();
  if (action.closesGate) Dismiss();
  if (action.perform) action.perform();
  co_return;
}

void GrownupGate::OnCloseButtonPressed() {
  ClickSound::Play();
  Dismiss();
}

void GrownupGate::Dismiss() {
  Leave(Self());
  StackManager::EventFireForScreenChange();
}

void GrownupGate::Leave(Object& gate) {
  RemoveWithAllAbove(gate);
  const Ref<Object> home = StackedHomeScreen();
  // Asked after the removal, so the name is that of the screen under the gate; above "ShopPopUp"
  // the home screen stays hidden.
  if (home && StackManager::GetPeekScreenName() != "ShopPopUp") home->SetActive(true);
}

void ChildSwitchGate::OnCreate() { StackManager::close(); }

Routine ChildSwitchGate::OnRightAnswer() {
  co_await Until(InputLock::canInput);
  // Must be set before the gate gives way, because OnDeactivate reads it to choose its report.
  DoesCodeMatch = true;
  Gate::OnAnswered();
  GiveWayToHomeScreen(Self());
}

void ChildSwitchGate::OnCloseButtonPressed() {
  if (GameUIController::AcceptPress()) GiveWayToHomeScreen(Self());
}

// The outcome is reported here, whichever way the gate goes: closing it without the right answer
// counts as a wrong password. A wrong answer alone reports nothing and stays until it is deleted.
void ChildSwitchGate::OnDeactivate() {
  Session::isBackToMain = true;
  if (DoesCodeMatch) {
    ProfileSwitcher::OnSuccessfulPasswordMatch();
  } else {
    ProfileSwitcher::OnWrongPassword();
  }
}

}  // namespace tovin
