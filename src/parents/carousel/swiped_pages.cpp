/*
 * Turns a row of pages, by itself at intervals or by a swipe, and marks the current page among the
 * dots. Both ways go through MoveTo, which disables the scroll view and books AllowSwipes to
 * enable it again. Restart returns to page 1 and sets the timers going.
 */
#include "parents/carousel/swiped_pages.h"

#include "engine/animation/tween.h"
#include "engine/render/image.h"
#include "engine/scene/schema.h"
#include "engine/ui/scroll/scroll_view.h"

namespace tovin {
namespace {

constexpr float kSwipeHeadStart = 0.1f;  // A swipe's turn ends this much before swipes are allowed again.

}  // namespace

TOVIN_COMPONENT(SwipedPages);

void SwipedPages::Describe(Schema& schema) {
  schema.Field("scroll", &SwipedPages::scroll)
      .Field("content", &SwipedPages::content)
      .Field("dots", &SwipedPages::dots)
      .Field("dotOn", &SwipedPages::dotOn)
      .Field("dotOff", &SwipedPages::dotOff)
      .Field("pageStep", &SwipedPages::pageStep)
      .Field("turnSeconds", &SwipedPages::turnSeconds)
      .Field("settleSeconds", &SwipedPages::settleSeconds);
}

void SwipedPages::OnCreate() { scroll->onChange.Add(this, &SwipedPages::OnScrolled); }

int SwipedPages::PageCount() const {
  int count = 0;
  // Pages are counted by their active dots, so switching a dot off takes a page away.
  for (int i = 0; i < dots->ChildCount(); ++i) count += dots->Child(i).IsActiveSelf();
  return count;
}

void SwipedPages::Restart() {
  // Halt cancels the pending calls, so it must come before the two that are booked here.
  Halt();
  scroll->SetEnabled(false);
  CallAfter(settleSeconds, &SwipedPages::AllowSwipes);
  ScheduleTurn();
}

void SwipedPages::Halt() {
  CancelCalls();
  tween::Kill(content);
  page_ = 1;
  content->anchoredPosition.x = 0;
  lastPosition_ = 0;
  ShowDots();
}

void SwipedPages::ScheduleTurn() {
  CancelCall(&SwipedPages::TurnByItself);
  CallAfter(turnSeconds, &SwipedPages::TurnByItself);
}

void SwipedPages::TurnByItself() {
  // Pages count from 1: of 3, page 2 leads to 2 % 3 + 1 = 3 and page 3 to 3 % 3 + 1 = 1.
  if (PageCount() > 1) MoveTo(page_ % PageCount() + 1, ownTurnSeconds);
  ScheduleTurn();
}

// The view reports every change, also those that a turn makes, so only a finger's counts as a swipe.
void SwipedPages::OnScrolled(Vec2 position) {
  const float previous = std::exchange(lastPosition_, position.x);
  if (!scroll->IsDragging() || !scroll->IsEnabled()) return;
  ScheduleTurn();
  // The inner max keeps the clamp's upper bound from falling below 1 when no dot is active.
  const int towards = std::clamp(page_ + (position.x > previous ? 1 : -1), 1, std::max(1, PageCount()));
  if (towards != page_) MoveTo(towards, settleSeconds - kSwipeHeadStart);
}

void SwipedPages::MoveTo(int page, float seconds) {
  page_ = page;
  ShowDots();
  scroll->StopMovement();
  scroll->SetEnabled(false);
  tween::Kill(content);
  tween::MoveX(content, -pageStep * static_cast<float>(page - 1), seconds);
  CancelCall(&SwipedPages::AllowSwipes);
  // With settleSeconds at 0.5, a swipe's turn takes 0.4 and swipes return at 0.5; a turn longer
  // than that is waited out.
  CallAfter(std::max(seconds, settleSeconds), &SwipedPages::AllowSwipes);
}

void SwipedPages::AllowSwipes() { scroll->SetEnabled(true); }

void SwipedPages::ShowDots() {
  for (int i = 0; i < dots->ChildCount(); ++i) {
    dots->Child(i).Get<Image>()->sprite = i + 1 == page_ ? dotOn : dotOff;
  }
}

}  // namespace tovin
