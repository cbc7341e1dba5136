/*
 * Registers how the letter chooser goes back and what closing and going on do in the tracing
 * screens. The classic and vehicle screens share an entry that acts through the button bar, while
 * the writing screen closes by a transition.
 */
#include "tracing/wire_tracing.h"

#include "app/navigation/screen_rules.h"
#include "app/navigation/screen_transitions.h"
#include "home/flow/game_table.h"
#include "tracing/chooser/letter_select.h"
#include "tracing/classic/classic_tracing_screen.h"
#include "tracing/writing/writing_screen.h"

namespace tovin {
namespace {

// Looks the bar up at each press, so an entry can be registered before there is a bar. A press
// without one does nothing.
GameAction OnBar(void (TracingButtonBar::*press)()) {
  return [press](Object&) {
    if (TracingButtonBar::Instance) (*TracingButtonBar::Instance.*press)();
  };
}

GameEntry UnderTheBar(const char* screenName) {
  return {.screenName = screenName,
          .closeKey = TracingButtonBar::kCloseKey,
          .close = OnBar(&TracingButtonBar::OnBtnClose),
          .next = OnBar(&TracingButtonBar::OnBtnNext),
          .rabbits = Rabbits::GoodJob};
}

void LeaveWriting(Object&) {
  ScreenTransitions::Instance().Start(&ScreenTransitions::CloseScreenLetterWritingMode);
}

}  // namespace

void WireTracing() {
  ScreenRules::For(LetterChooser::kScreenName).back = On(&LetterSelect::CloseScreen);

  GameEntry classic = UnderTheBar(TracingScreen::kClassic);
  classic.rounds = RoundChange::Tracing(On(&ClassicTracingScreen::EnableOnNext));
  GameTable::Register(classic);
  GameTable::Register(UnderTheBar(TracingScreen::kVehicle));
  GameTable::Register(
      {.screenName = WritingScreen::kName, .closeKey = WritingScreen::kName, .close = LeaveWriting});
}

}  // namespace tovin
