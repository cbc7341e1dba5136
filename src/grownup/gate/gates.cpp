// What each of the two gates does with an answer.
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/gate.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "engine/scene/schema.h"
#include "grownup/gate/gate_screen.h"
#include "grownup/stacking.h"
#include "profiles/screens/user_change_button.h"

namespace tovin {

TOVIN_COMPONENT(GrownUpScreen);
TOVIN_COMPONENT(GrownUpScreenForuserSelect);

QuestionType GrownUpScreen::Type() const {
  const bool toToyShop = Constants::_ScreenToOpen == Gate::Request::WoodenToyStore;
  const QuestionType chosen = ChosenQuestionType();
  return toToyShop && chosen == QuestionType::SpelledDigits ? QuestionType::Addition : chosen;
}

void GrownUpScreen::OnWrongAnswer() { Start(&GrownUpScreen::WrongPassword); }

Routine GrownUpScreen::OnRightAnswer() {
  const Gate::Action action = Gate::ActionFor(Constants::_ScreenToOpen);
  Gate::OnAnswered();
  if (action.closesGate) Dismiss();
  if (action.perform) action.perform();
  co_return;
}

void GrownUpScreen::OnCloseButtonPressed() {
  StackManager::PlayAudio();
  Dismiss();
}

void GrownUpScreen::Dismiss() {
  Leave(Self());
  StackManager::EventFireForScreenChange();
}

void GrownUpScreen::Leave(Object& gate) {
  RemoveWithAllAbove(gate);
  const Ref<Object> home = StackedHomeScreen();
  if (home && StackManager::GetPeekScreenName() != "ShopPopUp") home->SetActive(true);
}

void GrownUpScreenForuserSelect::OnCreate() { StackManager::close(); }

Routine GrownUpScreenForuserSelect::OnRightAnswer() {
  co_await Until(InputLock::canInput);
  DoesCodeMatch = true;
  Gate::OnAnswered();
  GiveWayToHomeScreen(Self());
}

void GrownUpScreenForuserSelect::OnCloseButtonPressed() {
  if (GameUIController::AcceptPress()) GiveWayToHomeScreen(Self());
}

void GrownUpScreenForuserSelect::OnDeactivate() {
  Constants::isBackToMain = true;
  if (DoesCodeMatch) {
    UserChangebtnMainScreen::OnSuccessfulPasswordMatch();
  } else {
    UserChangebtnMainScreen::OnWrongPassword();
  }
}

}  // namespace tovin
