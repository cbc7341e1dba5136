// A press on a letter, from the finger landing to the verdict.
#include "app/navigation/input_lock.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/input/pointer.h"
#include "games/common/voices.h"
#include "games/matching/match_letter/letter_holder.h"
#include "games/matching/match_letter/match_help.h"
#include "games/matching/match_letter/match_letter.h"
#include "games/matching/match_letter/match_lines.h"

namespace tovin {
namespace {

// A line has reached the other row once it is this far past the middle of the screen, in world units.
constexpr float kRowReach = 0.5f;
constexpr float kDownwardMarkDelay = 0.5f;
constexpr float kUpwardMarkDelay = 0.2f;

}  // namespace

bool MatchLetter::TakesTouch() const { return Session::isTouchAvailable && !IsClosing(); }

void MatchLetter::OnLetterButtonPressed(const PointerEvent& event) {
  BeginPress(*event.pressed->GetInParents<LetterHolder>(), event.world, event.fingerId);
}

void MatchLetter::OnLetterDragged(const PointerEvent& event) {
  if (letterflag && event.fingerId == finger_ID) DragTo(event.world);
}

void MatchLetter::OnLetterUped(const PointerEvent& event) {
  if (event.fingerId == finger_ID) LetterMatchDone();
}

void MatchLetter::OnLetterPointerEntered(Ref<LetterHolder> holder) {
  if (!letterflag) return;
  Tovin().userInteracted = true;
  if (holder == letterflag) return;
  LastEnteredLetter = holder;
  // Only the partner ends the press by being reached; a wrong letter is judged when she lets go.
  if (holder->IsPartnerOf(*letterflag)) Start(&MatchLetter::PutStarParticleOnAnother, holder);
}

void MatchLetter::OnLetterPointerExited() {
  if (Lion) Tovin().userInteracted = false;
  if (LastEnteredLetter) LastEnteredLetter->RemoveStar();
  // Letting go over empty space then counts as no choice, not as a wrong one.
  LastEnteredLetter = nullptr;
}

// On a keyboard the press key takes a letter and lets it go, and the line follows the selection.
void MatchLetter::OnLetterSubmitted(Ref<LetterHolder> holder) {
  if (!letterflag) return BeginPress(*holder, holder->Self().WorldPosition(), kNoFinger);
  if (finger_ID == kNoFinger) LetterMatchDone();
}

void MatchLetter::OnLetterSelected(Ref<LetterHolder> holder) {
  if (!letterflag || finger_ID != kNoFinger) return;
  // A move of the selection is played as a finger leaving, dragging and entering. The exit comes
  // first because it clears LastEnteredLetter, and the drag must set EndPoint before the entry can
  // lead to a verdict.
  OnLetterPointerExited();
  DragTo(holder->Self().WorldPosition());
  OnLetterPointerEntered(holder);
}

void MatchLetter::OnPause(bool paused) {
  // A press left open by the pause is judged on return, so that no letter stays held.
  if (!paused) LetterMatchDone();
}

void MatchLetter::BeginPress(LetterHolder& holder, Vec2 point, int finger) {
  Tovin().userInteracted = true;
  if (holder.IsMatched() || letterflag || !TakesTouch()) return;
  help_->held = letterflag = holder;
  Session::MatchletterTouchID = finger_ID = finger;
  PlayVoice(LetterVoice(holder.Capital()));
  // Killing the tweens would leave a half-done wiggle at its size, so the scale is set as well.
  holder.Self().scale = {1, 1};
  holder.HoldStill();
  StartPoint = EndPoint = point;
  lines_->DrawALine(StartPoint, EndPoint, holder);
}

void MatchLetter::DragTo(Vec2 point) {
  if (!TakesTouch()) return;
  const Vec2 anchor = letterflag->Anchor();
  // Compared before EndPoint is overwritten: a move from 2 units to 2.5 from the anchor pulls
  // away. The balloon swells once in a press.
  const bool pullingAway = Distance(anchor, point) >= Distance(anchor, EndPoint);
  dragFlag = true;
  EndPoint = point;
  lines_->DrawALine(StartPoint, EndPoint, *letterflag);
  if (!pullingAway || isBalloonBlow || !lines_->lineRendererUsed) return;
  isBalloonBlow = true;
  PlaySound(clip_BalloonBlow);
  letterflag->Inflate();
}

// Reaching the partner is enough: a small child need not let go in the right place.
Routine MatchLetter::PutStarParticleOnAnother(Ref<LetterHolder> partner) {
  partner->ShowStar();
  // If she slides off within this frame, LastEnteredLetter is cleared and nothing is judged.
  co_await NextFrame();
  if (LastEnteredLetter == partner) LetterMatchDone();
}

void MatchLetter::LetterMatchDone() {
  const Ref<LetterHolder> from = letterflag;
  if (!from) return;
  // A tap without a drag has no target, nor has a press that ends while touch is closed; the
  // balloon just snaps back.
  const Ref<LetterHolder> to = dragFlag && TakesTouch() ? LastEnteredLetter : nullptr;
  if (TakesTouch()) InputLock::setCanInput(true);
  // The press is over before the verdict, so a release that follows finds no letter and cannot
  // judge it twice. EndPoint is kept for the test below.
  EndPress();

  // From the top row the end must lie below -0.5, from the bottom row above 0.5; -0.3 is not
  // enough.
  const bool crossed = from->IsTopRow() ? EndPoint.y < -kRowReach : EndPoint.y > kRowReach;
  if (to && to->IsPartnerOf(*from) && crossed) return OnRightPair(*from, *to);
  lines_->DropLine();
  from->SnapBack();
  // Only a drop on another letter gets the lion's answer and counts towards help.
  if (!to) return;
  Start(Tovin().WrongClick());
  help_->CheckMatchLetterHint(*from, static_cast<int>(matchCount));
}

void MatchLetter::EndPress() {
  if (LastEnteredLetter) LastEnteredLetter->RemoveStar();
  letterflag = LastEnteredLetter = nullptr;
  if (help_) help_->held = nullptr;
  Session::MatchletterTouchID = finger_ID = kNoFinger;
  dragFlag = isBalloonBlow = false;
}

void MatchLetter::OnRightPair(LetterHolder& from, LetterHolder& to) {
  // Raised first, because both the test for the last pair and the choice of reaction in playFlute
  // read it.
  ++matchCount;
  if (matchCount == PairBag::kPairs) CountWin();
  PlaySound(clip_BalloonPop);
  lines_->FinishLine(from, to);
  // Both marks wait equally long, by the row she started from: 0.5 seconds for a line drawn down,
  // 0.2 for one drawn up.
  for (LetterHolder* holder : {&from, &to})
    holder->Burst(from.IsTopRow() ? kDownwardMarkDelay : kUpwardMarkDelay);
  help_->Dismiss();
  Start(&MatchLetter::playFlute);
}

}  // namespace tovin
