/*
 * Shows how a line is drawn by moving a hand from slot to slot with a line stretching behind it,
 * in a loop until it is cancelled. ShowHandHelp chooses the slots, and one routine then repeats
 * the strokes between them. The strokes share a single hand and a single line, so help that is
 * already running is cancelled before new help starts.
 */
#include "games/matching/three_columns/line_hand.h"

#include "app/settings/child_settings.h"
#include "engine/scene/schema.h"
#include "games/matching/three_columns/column_board.h"

namespace tovin {
namespace {

using Kind = GameSlot::Kind;

constexpr float kPressSeconds = 0.5f;
constexpr float kStrokeSeconds = 1;

}  // namespace

TOVIN_COMPONENT(LineHand);

void LineHand::Describe(Schema& schema) {
  schema.Field("board", &LineHand::board_)
      .Field("_clickHint", &LineHand::_clickHint)
      .Field("_handOffset", &LineHand::_handOffset);
}

void LineHand::ShowHandHelp(std::string specificChar, bool isFirstLaunch) {
  if (ChildSettings::showHelp == 1 && !isFirstLaunch) return;
  CancelHandHelp();
  Ref<GameSlot> letter = UnmatchedLetter(specificChar);
  for (const Ref<GameSlot>& slot : board_->ShownSlots()) {
    if (!letter && specificChar.empty()) letter = UnmatchedLetter(slot->assignedCharacter);
  }
  if (!letter) return;

  const Ref<GameSlot> picture = board_->Find(Kind::Object, letter->assignedCharacter);
  // UnmatchedLetter tries the capital first, so a small letter here means that the capital is
  // joined or not in play. The stroke then starts at the picture.
  if (letter->kind == Kind::Lower) {
    Start(&LineHand::AnimateHand, picture, letter, nullptr);
  } else {
    const Ref<GameSlot> small =
        isFirstLaunch ? board_->Find(Kind::Lower, letter->assignedCharacter) : nullptr;
    Start(&LineHand::AnimateHand, letter, picture, small);
  }
}

Ref<GameSlot> LineHand::UnmatchedLetter(const std::string& letter) const {
  for (const Kind kind : {Kind::Upper, Kind::Lower}) {
    const Ref<GameSlot> slot = board_->Find(kind, letter);
    if (slot && !slot->isMatched) return slot;
  }
  return nullptr;
}

// Stopping the routines is not enough: MoveHandStroke hides the hand and destroys the line only
// after its stroke has ended, so a stroke cut short would leave both on the screen.
void LineHand::CancelHandHelp() {
  StopRoutines();
  _clickHint->SetActive(false);
  Destroy(_handLine);
}

Routine LineHand::AnimateHand(Ref<GameSlot> slotA, Ref<GameSlot> slotB, Ref<GameSlot> slotC) {
  for (;;) {
    co_await MoveHandStroke(slotA, slotB);
    co_await Seconds(0.4f);
    if (slotC) co_await MoveHandStroke(slotB, slotC);
    co_await Seconds(slotC ? 1 : 0.6f);
  }
}

Routine LineHand::MoveHandStroke(Ref<GameSlot> fromSlot, Ref<GameSlot> toSlot) {
  _clickHint->SetWorldPosition(fromSlot->Centre());
  _clickHint->SetActive(true);
  co_await Seconds(kPressSeconds);

  _handLine = board_->NewLine(*fromSlot, "HandLine");
  const auto draw = [this, fromSlot, toSlot](float progress) {
    // At progress 0.5 the line ends halfway between the two centres. The hand is drawn at that
    // point plus its offset, which the line ignores.
    const Vec2 tip = Lerp(fromSlot->Centre(), toSlot->Centre(), progress);
    _clickHint->SetWorldPosition(tip + _handOffset);
    board_->UpdateLineRect(*_handLine, fromSlot->Centre(), tip);
  };
  const Tween stroke = tween::Value(_handLine, 0.f, 1.f, kStrokeSeconds, draw).Ease(Ease::Linear);
  co_await stroke;
  _clickHint->SetActive(false);
  Destroy(_handLine);
}

}  // namespace tovin
