/*
 * Asks for capitals or small letters, then opens the FindLetter screen. OnCreate may swap the two
 * cards, OnActivate chooses their words, and the first frame puts the chooser on the screen stack.
 * A choice is saved before ChangeScreen starts, so the next screen can already read it. Leaving
 * runs through CloseScreen.
 */
#include "home/popups/letter_case_chooser.h"

#include <utility>

#include "app/audio/asked_aloud.h"
#include "app/audio/click_sound.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/curtain.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/child_settings.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "games/common/leave_game.h"
#include "home/flow/reward_rotation.h"
#include "home/launch/launch_road.h"
#include "localisation/language_kinds.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

constexpr float kChoiceLockSeconds = 1;
constexpr float kToggleLockSeconds = 0.5f;

}  // namespace

TOVIN_COMPONENT(LetterCaseChooser);

void LetterCaseChooser::Describe(Schema& schema) {
  schema.Field("firstbox", &LetterCaseChooser::firstbox)
      .Field("secondbox", &LetterCaseChooser::secondbox)
      .Field("capitalsButton", &LetterCaseChooser::capitalsButton)
      .Field("smallButton", &LetterCaseChooser::smallButton)
      .Handler("OnUpper_Lower_CaseBtnPressed", &LetterCaseChooser::OnUpper_Lower_CaseBtnPressed)
      .Handler("OnNotShowAgainButtonPressed", &LetterCaseChooser::OnNotShowAgainButtonPressed)
      .Handler("OnCloseButtonPressed", &LetterCaseChooser::OnCloseButtonPressed);
}

// Where schools open on the vowels, their card comes first, for the hand and for the keys.
void LetterCaseChooser::OnCreate() {
  if (!language_kinds::OpensOnVowels(ToUpper(Session::gameplayLocale))) return;
  // The positions alone change places; the fields still refer to the same cards, so a press keeps
  // its meaning.
  std::swap(capitalsButton->anchoredPosition, smallButton->anchoredPosition);
  if (const Ref<ScreenNavigation> keys = Self().Get<ScreenNavigation>())
    keys->lstOfDefaultSelectables = {smallButton->Get<Selectable>()};
}

void LetterCaseChooser::OnActivate() {
  // When the app's language is not written in Latin letters but the letters being played are,
  // samples of the letters stand in for the words "uppercase" and "lowercase".
  if (!LanguageTraits::IsLatin() && LanguageTraits::IsLatin(Session::gameplayLocale)) {
    ShowWords(*firstbox, "ABC");
    ShowWords(*secondbox, "abc");
  } else {
    ShowText(*firstbox, "txt_UPPERCASE");
    ShowText(*secondbox, "txt_lowercase");
  }
}

void LetterCaseChooser::OnFirstFrame() {
  // Closing comes before the push, so that the screen taken off the stack is the earlier one and
  // not this chooser.
  StackManager::close();
  StackManager::Push(Self());
  AskOnEntry(*this, "select_case");
}

void LetterCaseChooser::OnUpper_Lower_CaseBtnPressed(bool IsUpperLettercase) {
  // A refused press returns before anything is saved, so a quick second tap can neither reverse
  // the choice nor start a second ChangeScreen.
  if (!GameUIController::AcceptPress(nullptr, kChoiceLockSeconds)) return;
  ChildSettings::upperCase = IsUpperLettercase;
  ChildSettings::kUpperCase.Set(IsUpperLettercase);
  Start(&LetterCaseChooser::ChangeScreen);
}

Routine LetterCaseChooser::ChangeScreen() {
  RewardRotation::Instance->CurrentLocation = "Main";
  co_await LaunchRoad::ChangeScreen("FindLetter");
}

// The box has already changed, so the choice is stored even while input is locked.
void LetterCaseChooser::OnNotShowAgainButtonPressed(bool isOn) {
  GameUIController::AcceptPress(nullptr, kToggleLockSeconds);
  ChildSettings::letterCaseAsked = isOn;
  ChildSettings::kLetterCaseAsked.Set(isOn);
}

void LetterCaseChooser::OnCloseButtonPressed() {
  // No leaving while the curtain shows. The test covers the button alone; CloseScreen is public
  // and does not repeat it.
  if (Curtain::IsShowing()) return;
  ClickSound::Play();
  Start(&LetterCaseChooser::CloseScreen);
}

Routine LetterCaseChooser::CloseScreen() {
  // A change of screen already under way is stopped first, or it could go on towards FindLetter
  // while the chooser is being left.
  Stop(&LetterCaseChooser::ChangeScreen);
  co_await LeaveChooser(Self());
}

}  // namespace tovin
