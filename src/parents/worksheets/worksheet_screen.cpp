#include "parents/worksheets/worksheet_screen.h"

#include <fmt/core.h>

#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "engine/scene/schema.h"
#include "grownup/stacking.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

constexpr float kCloseLockSeconds = 0.2f;
constexpr float kStepSeconds = 0.1f;
constexpr float kBoardLockSeconds = 0.9f;

}  // namespace

TOVIN_COMPONENT(worksheetScreen);

void worksheetScreen::Describe(Schema& schema) {
  WorksheetList::Describe(schema);
  schema.Field("worksheetContainer", &worksheetScreen::worksheetContainer)
      .Field("btnPintrest", &worksheetScreen::btnPintrest)
      .Field("totalworksheets", &worksheetScreen::totalworksheets)
      .Handler("onCloseClick", &worksheetScreen::onCloseClick)
      .Handler("onPintrestBtnClick", &worksheetScreen::onPintrestBtnClick);
}

void worksheetScreen::Open() { StackManager::SpawnUIObjectFromResource("UIPrefeb", kName, false); }

// It takes the home screen's place, as the grown-up panel does.
void worksheetScreen::OnFirstFrame() {
  Preferences::SetInt("IsWorksheetScreenOpen", 1);
  if (const Ref<Object> home = StackedHomeScreen()) RemoveWithAllAbove(*home);
  StackManager::Push(Self());
  btnPintrest->SetActive(!PintrestConformationPopup::pageUrl().empty());
  for (int n = 1; n <= totalworksheets; ++n)
    ShowSheet(worksheetContainer->At(fmt::format("workSheet-{}", n)));
}

void worksheetScreen::PressFeedback() { StackManager::PlayAudio(); }

void worksheetScreen::onCloseClick() {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kCloseLockSeconds);
  StackManager::PlayAudio();
  CallAfter(kStepSeconds, [this] {
    Constants::isBackToMain = true;
    GiveWayToHomeScreen(Self());
  });
}

void worksheetScreen::onPintrestBtnClick() {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kBoardLockSeconds);
  StackManager::PlayAudio();
  CallAfter(kStepSeconds, [] {
    StackManager::SpawnUIObjectFromResource("UIPrefeb", PintrestConformationPopup::kName, false);
  });
}

}  // namespace tovin
