#include "tracing/wire_tracing.h"

#include "app/navigation/game_ui_controller.h"
#include "app/navigation/screen_rules.h"
#include "home/flow/game_table.h"
#include "tracing/chooser/letter_select.h"
#include "tracing/classic/tracing_screen.h"
#include "tracing/writing/writing_screen.h"

namespace tovin {
namespace {

GameAction OnBar(void (GameplayUI::*press)()) {
  return [press](Object&) {
    if (GameplayUI::Instance) (*GameplayUI::Instance.*press)();
  };
}

GameEntry UnderTheBar(const char* screenName) {
  return {.screenName = screenName,
          .closeKey = GameplayUI::kCloseKey,
          .close = OnBar(&GameplayUI::OnBtnClose),
          .next = OnBar(&GameplayUI::OnBtnNext),
          .rabbits = Rabbits::GoodJob};
}

void LeaveWriting(Object&) {
  GameUIController::Instance().Start(&GameUIController::CloseScreenLetterWritingMode);
}

}  // namespace

void WireTracing() {
  ScreenRules::For("LetterSelection").back = On(&LetterSelect::CloseScreen);

  GameEntry classic = UnderTheBar(TracingScreen::kClassic);
  classic.rounds = RoundChange::Tracing(On(&DrawLineTest1::EnableOnNext));
  GameTable::Register(classic);
  GameTable::Register(UnderTheBar(TracingScreen::kVehicle));
  GameTable::Register(
      {.screenName = LW_Manager::kName, .closeKey = LW_Manager::kName, .close = LeaveWriting});
}

}  // namespace tovin
