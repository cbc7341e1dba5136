// The home screen's game buttons, which all hand over to the launch road.
#include "app/navigation/input_lock.h"
#include "engine/scene/schema.h"
#include "home/launch/game_button.h"
#include "home/launch/launch_road.h"
#include "home/screen/main_screen.h"

namespace tovin {

void Mainscreen::DescribeGameButtons(Schema& schema) {
  schema.Handler("OnTraceButtonPressed", &Mainscreen::OnTraceButtonPressed)
      .Handler("OnFunTraceModeButtonPressed", &Mainscreen::OnFunTraceModeButtonPressed)
      .Handler("OnLearnButtonPressed", &Mainscreen::OnLearnButtonPressed)
      .Handler("OnMatchButtonPressed", &Mainscreen::OnMatchButtonPressed)
      .Handler("OnBalloonModeButtonPressed", &Mainscreen::OnBalloonModeButtonPressed)
      .Handler("OnMemoryCardModeButtonPressed", &Mainscreen::OnMemoryCardModeButtonPressed)
      .Handler("OnFillTheBlankModeButtonPressed", &Mainscreen::OnFillTheBlankModeButtonPressed)
      .Handler("OnAutoModeButtonPressed", &Mainscreen::OnAutoModeButtonPressed)
      .Handler("OnCannonModeButtonPressed", &Mainscreen::OnCannonModeButtonPressed)
      .Handler("OnSubmarineModeButtonPressed", &Mainscreen::OnSubmarineModeButtonPressed)
      .Handler("OnBingoModeButtonPressed", &Mainscreen::OnBingoModeButtonPressed)
      .Handler("OnUppercaseLowercaseAndObjectsButtonPressed",
               &Mainscreen::OnUppercaseLowercaseAndObjectsButtonPressed)
      .Handler("OnISpyModeButtonPressed", &Mainscreen::OnISpyModeButtonPressed)
      .Handler("OnCaterpillarModeButtonPressed", &Mainscreen::OnCaterpillarModeButtonPressed)
      .Handler("OnFishModeButtonPressed", &Mainscreen::OnFishModeButtonPressed)
      .Handler("OnLetterColoringModeButtonPressed", &Mainscreen::OnLetterColoringModeButtonPressed)
      .Handler("OnLetterWritingModeButtonPressed", &Mainscreen::OnLetterWritingModeButtonPressed)
      .Handler("OnCollectLetterModeButtonPressed", &Mainscreen::OnCollectLetterModeButtonPressed)
      .Handler("OnRecogniseLetterModeButtonPressed", &Mainscreen::OnRecogniseLetterModeButtonPressed)
      .Handler("OnFunModeButtonPressedNewFun", &Mainscreen::OnFunModeButtonPressedNewFun)
      .Handler("OnFunModeButtonPressed", &Mainscreen::OnFunModeButtonPressed)
      .Handler("OnTovinRoombuttonPressed", &Mainscreen::OnTovinRoombuttonPressed);
}

void Mainscreen::Launch(Game game, Ref<Object> button) {
  if (!Self().Get<LaunchRoad>()->Press(HomeGame::Of(game), button)) return;
  DisableUserNameLogo_Raycaster();
  if (const Ref<PackButton> icons = button ? button->Get<PackButton>() : nullptr) icons->Refresh();
}

void Mainscreen::OnFunModeButtonPressedNewFun(Ref<Object> button) {
  if (Self().Get<LaunchRoad>()->PressFunModes(button)) DisableUserNameLogo_Raycaster();
}

void Mainscreen::OnFunModeButtonPressed(Ref<Object> button) {
  if (Self().Get<LaunchRoad>()->PressLastFunMode(button)) DisableUserNameLogo_Raycaster();
}

void Mainscreen::OnTovinRoombuttonPressed(Ref<Object> button) {
  if (Self().Get<LaunchRoad>()->PressRoom(button)) DisableUserNameLogo_Raycaster();
}

void Mainscreen::OpenMemoryCardSelectionPanel() {
  Self().Get<LaunchRoad>()->Start(&LaunchRoad::OpenMemoryCardSelectionPanel);
}

Routine Mainscreen::AutoModeFromEvent() {
  co_await Until([this] { return startInitialized; });
  InputLock::EnableInput();
  OnAutoModeButtonPressed(lstModeButtons.back());
}

void Mainscreen::RemoveMainScreenFromStack() { LaunchRoad::RemoveMainScreenFromStack(); }

}  // namespace tovin
