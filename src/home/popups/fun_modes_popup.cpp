/*
 * Shows the extra games that are on offer and passes a press on one to the home screen. On the
 * first frame the list is filtered and laid out and the popup goes onto the screen stack;
 * activation starts a scroll through the list. While the popup is up, OnLateFrame keeps the last
 * buttons in view for someone moving by keys.
 */
#include "home/popups/fun_modes_popup.h"

#include "app/navigation/press_then.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/input/selection.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_view.h"
#include "home/launch/game_button.h"
#include "home/links/link_receiver.h"
#include "home/screen/home_screen.h"

namespace tovin {
namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr int kColumns = 4;
// A list shorter than a line has the whole panel to itself.
constexpr float kOneLineScale = 1.3f;

}  // namespace

TOVIN_COMPONENT(FunModesPopup);

void FunModesPopup::Describe(Schema& schema) {
  schema.Field("FunmodeScrollRect", &FunModesPopup::FunmodeScrollRect)
      .Handler("OnGamePressed", &FunModesPopup::OnGamePressed)
      .Handler("OnCloseButtonClick", &FunModesPopup::OnCloseButtonClick);
}

void FunModesPopup::OnActivate() { Start(&FunModesPopup::ScrollThroughList); }

void FunModesPopup::OnFirstFrame() {
  ShowOfferedGames();
  StackManager::Push(Self());
  if (LinkReceiver::TakeEvent("recognizeletter")) {
    Self().FindBelow(HomeGame::Of(Game::RecogniseLetter).button)->Get<GameButton>()->badge->SetActive(true);
  }
}

// These two end the list.
void FunModesPopup::OnLateFrame() {
  const Ref<Object> selected = Selection::Current();
  // Without the key check, the list would be pulled back to its end in each frame that one of
  // these buttons is selected, and could not be scrolled by hand.
  if (!Input::AnyKeyDown() || !selected) return;
  for (const Game game : {Game::CollectLetter, Game::Bingo}) {
    if (selected->name == HomeGame::Of(game).button) FunmodeScrollRect->SetVerticalPosition(0);
  }
}

void FunModesPopup::ShowOfferedGames() {
  Object& list = *FunmodeScrollRect->content;
  int shown = 0;
  for (const Ref<GameButton>& button : list.GetAllInChildren<GameButton>()) {
    button->Self().SetActive(button->Row().IsOffered());
    shown += button->Self().IsActiveSelf();
  }
  // Three offered games are enlarged to 1.3, while four or more keep the scale the list has. The
  // layout is forced afterwards because the buttons shown have just changed.
  if (shown < kColumns) list.scale = Vec2::All(kOneLineScale);
  ForceLayout(list);
}

// So that the child sees the whole list go by.
Routine FunModesPopup::ScrollThroughList() {
  co_await NextFrame();
  // Position 0 is the end of the list and 1 its start, so the list runs backwards and comes to
  // rest at the top after half a second.
  FunmodeScrollRect->SetVerticalPosition(0);
  tween::Value(this, 0.f, 1.f, kScrollSeconds, [this](float position) {
    FunmodeScrollRect->SetVerticalPosition(position);
  }).Ease(Ease::Linear);
}

void FunModesPopup::OnGamePressed(Ref<Object> button) {
  if (HomeScreen::instance) HomeScreen::instance->Launch(button->Get<GameButton>()->Row().id, button);
}

void FunModesPopup::OnCloseButtonClick(Ref<Object> button) { PressThen(button, 0, StackManager::close); }

}  // namespace tovin
