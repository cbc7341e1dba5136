/*
 * Shows the worksheets as a screen of their own: Open spawns it, and its first frame removes the
 * home screen, joins the stack and fills the sheets. Both buttons ignore presses while input is
 * locked, then lock it, click and act a moment later through CallAfter.
 */
#include "parents/worksheets/worksheet_screen.h"

#include <fmt/core.h>

#include "app/audio/click_sound.h"
#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/scene/schema.h"
#include "grownup/stacking.h"
#include "parents/worksheets/pinterest_popup.h"
#include "parents/worksheets/worksheet_catalogue.h"

namespace tovin {
namespace {

// Both locks, 0.2 and 0.9 seconds, outlast the 0.1 second step before the action, so a second
// press cannot queue that action again.
constexpr float kCloseLockSeconds = 0.2f;
constexpr float kStepSeconds = 0.1f;
constexpr float kBoardLockSeconds = 0.9f;

}  // namespace

TOVIN_COMPONENT(WorksheetScreen);

void WorksheetScreen::Describe(Schema& schema) {
  WorksheetList::Describe(schema);
  schema.Field("worksheetContainer", &WorksheetScreen::worksheetContainer)
      .Field("btnPinterest", &WorksheetScreen::btnPinterest)
      .Field("totalworksheets", &WorksheetScreen::totalworksheets)
      .Handler("onCloseClick", &WorksheetScreen::onCloseClick)
      .Handler("onPinterestBtnClick", &WorksheetScreen::onPinterestBtnClick);
}

void WorksheetScreen::Open() { StackManager::SpawnUIObjectFromResource("UIPrefab", kName, false); }

// It takes the home screen's place, as the grown-up panel does.
void WorksheetScreen::OnFirstFrame() {
  WorksheetCatalogue::kEverOpened.Set(1);
  // The home screen goes before this one is pushed: it is removed with all above it, which would
  // otherwise include this screen.
  if (const Ref<Object> home = StackedHomeScreen()) RemoveWithAllAbove(*home);
  StackManager::Push(Self());
  btnPinterest->SetActive(!PinterestPopup::pageUrl().empty());
  // The names count from 1: with 4 sheets the container must hold "workSheet-1" to "workSheet-4".
  for (int n = 1; n <= totalworksheets; ++n)
    ShowSheet(worksheetContainer->At(fmt::format("workSheet-{}", n)));
}

void WorksheetScreen::PressFeedback() { ClickSound::Play(); }

void WorksheetScreen::onCloseClick() {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kCloseLockSeconds);
  ClickSound::Play();
  CallAfter(kStepSeconds, [this] {
    Session::isBackToMain = true;
    GiveWayToHomeScreen(Self());
  });
}

void WorksheetScreen::onPinterestBtnClick() {
  if (!InputLock::canInput()) return;
  InputLock::DisableInputForDelay(kBoardLockSeconds);
  ClickSound::Play();
  CallAfter(kStepSeconds,
            [] { StackManager::SpawnUIObjectFromResource("UIPrefab", PinterestPopup::kName, false); });
}

}  // namespace tovin
