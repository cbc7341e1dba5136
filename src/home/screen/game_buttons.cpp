// The home screen's game buttons, which all hand over to the launch road.
#include "app/navigation/input_lock.h"
#include "engine/scene/schema.h"
#include "home/launch/game_button.h"
#include "home/launch/launch_road.h"
#include "home/screen/home_screen.h"

namespace tovin {

// Registers the press handlers under the methods' own names. The strings are separate literals, so
// renaming a method does not rename its entry here.
void HomeScreen::DescribeGameButtons(Schema& schema) {
  schema.Handler("OnTraceButtonPressed", &HomeScreen::OnTraceButtonPressed)
      .Handler("OnFunTraceModeButtonPressed", &HomeScreen::OnFunTraceModeButtonPressed)
      .Handler("OnLearnButtonPressed", &HomeScreen::OnLearnButtonPressed)
      .Handler("OnMatchButtonPressed", &HomeScreen::OnMatchButtonPressed)
      .Handler("OnBalloonModeButtonPressed", &HomeScreen::OnBalloonModeButtonPressed)
      .Handler("OnMemoryCardModeButtonPressed", &HomeScreen::OnMemoryCardModeButtonPressed)
      .Handler("OnFillTheBlankModeButtonPressed", &HomeScreen::OnFillTheBlankModeButtonPressed)
      .Handler("OnAutoModeButtonPressed", &HomeScreen::OnAutoModeButtonPressed)
      .Handler("OnCannonModeButtonPressed", &HomeScreen::OnCannonModeButtonPressed)
      .Handler("OnSubmarineModeButtonPressed", &HomeScreen::OnSubmarineModeButtonPressed)
      .Handler("OnBingoModeButtonPressed", &HomeScreen::OnBingoModeButtonPressed)
      .Handler("OnUppercaseLowercaseAndObjectsButtonPressed",
               &HomeScreen::OnUppercaseLowercaseAndObjectsButtonPressed)
      .Handler("OnISpyModeButtonPressed", &HomeScreen::OnISpyModeButtonPressed)
      .Handler("OnCaterpillarModeButtonPressed", &HomeScreen::OnCaterpillarModeButtonPressed)
      .Handler("OnFishModeButtonPressed", &HomeScreen::OnFishModeButtonPressed)
      .Handler("OnLetterColoringModeButtonPressed", &HomeScreen::OnLetterColoringModeButtonPressed)
      .Handler("OnLetterWritingModeButtonPressed", &HomeScreen::OnLetterWritingModeButtonPressed)
      .Handler("OnCollectLetterModeButtonPressed", &HomeScreen::OnCollectLetterModeButtonPressed)
      .Handler("OnRecogniseLetterModeButtonPressed", &HomeScreen::OnRecogniseLetterModeButtonPressed)
      .Handler("OnFunModeButtonPressedNewFun", &HomeScreen::OnFunModeButtonPressedNewFun)
      .Handler("OnFunModeButtonPressed", &HomeScreen::OnFunModeButtonPressed)
      .Handler("OnTovinRoombuttonPressed", &HomeScreen::OnTovinRoombuttonPressed);
}

// The way into a game by its id: the table row is looked up and handed to the launch road, and the
// rest follows if the road accepts the press. A refusal leaves the raycaster and the button's
// icons as they were. The fun modes popup calls this too, with buttons of its own.
void HomeScreen::Launch(Game game, Ref<Object> button) {
  if (!Self().Get<LaunchRoad>()->Press(HomeGame::Of(game), button)) return;
  DisableUserNameLogo_Raycaster();
  // A launch may come without a button, and a button may have no PackButton; in both cases there
  // is nothing to refresh.
  if (const Ref<PackButton> icons = button ? button->Get<PackButton>() : nullptr) icons->Refresh();
}

// This handler and the two after it pass no game id, as the road decides what opens. Like Launch,
// they disable the raycaster after an accepted press, but they refresh no icons.
void HomeScreen::OnFunModeButtonPressedNewFun(Ref<Object> button) {
  if (Self().Get<LaunchRoad>()->PressFunModes(button)) DisableUserNameLogo_Raycaster();
}

void HomeScreen::OnFunModeButtonPressed(Ref<Object> button) {
  if (Self().Get<LaunchRoad>()->PressLastFunMode(button)) DisableUserNameLogo_Raycaster();
}

void HomeScreen::OnTovinRoombuttonPressed(Ref<Object> button) {
  if (Self().Get<LaunchRoad>()->PressRoom(button)) DisableUserNameLogo_Raycaster();
}

void HomeScreen::OpenMemoryCardSelectionPanel() {
  // The routine is started on the LaunchRoad component, so it belongs to that component and not to
  // the home screen.
  Self().Get<LaunchRoad>()->Start(&LaunchRoad::OpenMemoryCardSelectionPanel);
}

Routine HomeScreen::AutoModeFromEvent() {
  // Waits for the home screen's start to finish, since the lines below use its list of buttons.
  co_await Until([this] { return startInitialized; });
  InputLock::EnableInput();
  // Calls the handler directly, with the last button of the list in place of a pressed one. The
  // list must not be empty here, as back() needs an element.
  OnAutoModeButtonPressed(lstModeButtons.back());
}

// Goes to a static function, so unlike the presses above it needs no LaunchRoad on this object.
void HomeScreen::RemoveMainScreenFromStack() { LaunchRoad::RemoveMainScreenFromStack(); }

}  // namespace tovin
