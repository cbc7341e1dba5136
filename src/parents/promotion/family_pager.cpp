/*
 * Lays pages side by side in a strip and moves the strip to show one at a time. Arrow presses go
 * through Turn, which checks the range, changes currentPageCount and starts the slide; the arrows
 * and dots are then redrawn from that count. A second component watches for touches and, after a
 * quiet spell on one of two named screens, asks the pager for a step. The components meet through
 * the pager's static Instance, which the first pager created takes.
 */
#include "parents/promotion/family_pager.h"

#include <algorithm>

#include "app/navigation/game_ui_controller.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "engine/animation/tween.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/selectable.h"

namespace tovin {
namespace {

constexpr float kArrowLockSeconds = 1.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr Colour kLitDot = palette::kBlue;
constexpr Colour kUnlitDot = Colour::Hex(0xCFE7F7);
constexpr const char* kStandAloneName = "NewTovinFriendsmainscreen";
constexpr const char* kPanelName = "Setting_ScreenNew";

void Grey(Object& arrow, bool isGrey) {
  arrow.At("BtnDisable").SetActive(isGrey);
  arrow.Get<Selectable>()->interactable = !isGrey;
}

}  // namespace

TOVIN_COMPONENT(NewTovinAndFriendsMainScreen);
TOVIN_COMPONENT(TovinAndFriendsAutoSliding);

void NewTovinAndFriendsMainScreen::Describe(Schema& schema) {
  schema.Field("Screens", &NewTovinAndFriendsMainScreen::Screens)
      .Field("PrevButton", &NewTovinAndFriendsMainScreen::PrevButton)
      .Field("NextButton", &NewTovinAndFriendsMainScreen::NextButton)
      .Field("Dots", &NewTovinAndFriendsMainScreen::Dots)
      .Field("Content", &NewTovinAndFriendsMainScreen::_Content)
      .Handler("OnNextButtonPressed", &NewTovinAndFriendsMainScreen::OnNextButtonPressed)
      .Handler("OnPrevButtonPressed", &NewTovinAndFriendsMainScreen::OnPrevButtonPressed);
}

void NewTovinAndFriendsMainScreen::OnCreate() {
  if (!Instance) Instance = this;
}

void NewTovinAndFriendsMainScreen::OnActivate() {
  // Drops pages that are gone or switched off, so it must run before positions, dots and arrows
  // are worked out from the list. A dropped page stays out on later activations.
  std::erase_if(Screens, [](const Ref<Object>& page) { return !page || !page->IsActiveSelf(); });
  _Width = Self().Size().x;
  // With a width of 1019 the pages stand at 0, 1019 and 2038, and the strip at -1019 shows page 1.
  for (size_t i = 0; i < Screens.size(); ++i) Screens[i]->anchoredPosition.x = _Width * static_cast<float>(i);
  // The count survives from the last visit and may lie past the end of a shortened list: page 2 of
  // two remaining pages becomes page 1.
  currentPageCount = std::min(currentPageCount, static_cast<int>(Screens.size()) - 1);
  _Content->anchoredPosition.x = -_Width * static_cast<float>(currentPageCount);
  for (int i = 0; i < Dots->ChildCount(); ++i) Dots->Child(i).SetActive(i < static_cast<int>(Screens.size()));
  const bool pages = Screens.size() > 1;
  Dots->SetActive(pages);
  PrevButton->SetActive(pages);
  NextButton->SetActive(pages);
  Buttonoff();
}

void NewTovinAndFriendsMainScreen::OnNextButtonPressed(Ref<Object> button) { Turn(button, 1); }

void NewTovinAndFriendsMainScreen::OnPrevButtonPressed(Ref<Object> button) { Turn(button, -1); }

void NewTovinAndFriendsMainScreen::Turn(Ref<Object> button, int by) {
  if (!gameInputController::canInput()) return;
  StackManager::PlayAudio();
  // The 1.2 s lock outlasts the 0.5 s slide, so a second arrow press cannot start another turn
  // while the strip is moving.
  gameInputController::DisableInputForDelay(kArrowLockSeconds);
  const int last = static_cast<int>(Screens.size()) - 1;
  if (!button || (by > 0 && currentPageCount >= last) || (by < 0 && currentPageCount <= 0)) return;
  // Remembers that the user went back, which holds off idle steps forward until AutoScrolling
  // finds page 0.
  if (by < 0) PrevScrolling = true;
  GameUIController::Object_Scale_Animation(button);
  GameUIController::Popup_Open_Delay(button, 0, [this, by] {
    currentPageCount += by;
    Start(ScreenAnimation(currentPageCount));
  });
}

Routine NewTovinAndFriendsMainScreen::ScreenAnimation(int page) {
  // Reads currentPageCount and not `page`, so callers set the count first. Arrows and dots change
  // as the slide begins, not when it ends.
  Buttonoff();
  tween::MoveX(_Content, -_Width * static_cast<float>(page), kSlideSeconds).Ease(Ease::Linear);
  co_await NextFrame();
}

void NewTovinAndFriendsMainScreen::Buttonoff() {
  const int last = static_cast<int>(Screens.size()) - 1;
  Grey(*PrevButton, currentPageCount == 0);
  // With a single page the last index is 0, so both arrows turn grey.
  Grey(*NextButton, currentPageCount >= last);
  for (int i = 0; i < Dots->ChildCount(); ++i)
    Dots->Child(i).Get<Image>()->colour = i == currentPageCount ? kLitDot : kUnlitDot;
}

// With three pages and no touches the steps go 0, 1, 2 and back to 0. After a turn back from page
// 2 to page 1 the flag is set, so idle steps leave page 1 alone. They resume once the user reaches
// page 0, which clears the flag, or the last page, which returns to 0.
void NewTovinAndFriendsMainScreen::AutoScrolling() {
  const int last = static_cast<int>(Screens.size()) - 1;
  if (currentPageCount == 0) PrevScrolling = false;
  if (!PrevScrolling && currentPageCount < last) return OnNextButtonPressed(NextButton);
  if (currentPageCount != last || last == 0) return;
  currentPageCount = 0;
  // Starts the slide directly, without Turn, so there is no sound, button animation or input lock.
  Start(ScreenAnimation(0));
  PrevScrolling = true;
}

void TovinAndFriendsAutoSliding::Describe(Schema& schema) {
  schema.Field("IdleTime", &TovinAndFriendsAutoSliding::IdleTime);
}

void TovinAndFriendsAutoSliding::OnCreate() {
  if (!Instance) Instance = this;
}

// Counts the quiet time from now, so time spent hidden does not cause a step at once.
void TovinAndFriendsAutoSliding::OnActivate() { lastActivityTime = static_cast<float>(Clock::Now()); }

void TovinAndFriendsAutoSliding::CheckingInput() {
  const float now = static_cast<float>(Clock::Now());
  // A finger held down restarts the wait in each frame, so the count begins when it lifts.
  if (!Input::Touches().empty()) {
    lastActivityTime = now;
    return;
  }
  if (now - lastActivityTime < IdleTime) return;
  const std::string top = StackManager::GetPeekScreenName();
  if ((top == kStandAloneName || top == kPanelName) && NewTovinAndFriendsMainScreen::Instance)
    NewTovinAndFriendsMainScreen::Instance->AutoScrolling();
  // Restarted even when another screen was on top and nothing moved, so the next try comes a full
  // IdleTime later.
  lastActivityTime = now;
}

}  // namespace tovin
