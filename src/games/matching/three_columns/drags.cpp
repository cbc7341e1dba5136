// A drag across the board, by finger or by keys, its verdict, and the help for a child who does nothing.
#include "characters/lion/game_lion.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/input/pointer.h"
#include "games/common/voices.h"
#include "games/matching/three_columns/column_board.h"
#include "games/matching/three_columns/line_hand.h"
#include "games/matching/three_columns/three_columns_mode.h"

namespace tovin {
namespace {

using Mode = ThreeColumnsMode;

constexpr int kWrongDropsForHelp = 3;
constexpr float kSparkleSeconds = 1.5f;
constexpr float kVoiceGap = 0.1f;

}  // namespace

void Mode::OnLetterButtonPressed(Ref<GameSlot> slot) {
  if (!canDrag || slot->isMatched) return;
  hand_->CancelHandHelp();
  ResetIdleTimer();
  startSlot = slot;
  heldByKeys = false;
  lastEnteredSlot = nullptr;
  Destroy(currentLine);
  currentLine = board_->NewLine(*slot, "Line(Clone)");
  slot->Lift();
  Template("Particles/prefab/match/Selection")
      .InstantiateAs("SelectionParticle", slot->Self())
      ->DestroyAfter(kSparkleSeconds);
}

void Mode::OnLetterDragged(const PointerEvent& data) {
  if (startSlot) board_->UpdateLineRect(*currentLine, startSlot->Centre(), board_->ClampToBoard(data.world));
}

// Leaving a slot forgets nothing, so a finger that overshoots still counts.
void Mode::OnLetterPointerEntered(Ref<GameSlot> slot) {
  if (startSlot && slot != startSlot) lastEnteredSlot = slot;
}

void Mode::OnLetterUped(const PointerEvent& data) {
  if (!heldByKeys) LetGo(data.world);
}

// On a keyboard the press key takes a slot and lets it go, and the line follows the frame from slot to slot.
void Mode::OnSlotSubmitted(Ref<GameSlot> slot) {
  if (heldByKeys) return LetGo(slot->Centre());
  OnLetterButtonPressed(slot);
  heldByKeys = startSlot == slot;
}

void Mode::OnSlotSelected(Ref<GameSlot> slot) {
  if (!heldByKeys) return;
  board_->UpdateLineRect(*currentLine, startSlot->Centre(), slot->Centre());
  OnLetterPointerEntered(slot);
}

// Judged by the last slot entered, as a finger is, wherever it was let go.
void Mode::LetGo(Vec2 point) {
  heldByKeys = false;
  const Ref<GameSlot> start = std::exchange(startSlot, nullptr);
  if (!start) return;
  ResetIdleTimer();
  if (lastEnteredSlot && start->CanJoin(*lastEnteredSlot)) {
    OnRightLine(*start, *lastEnteredSlot);
  } else {
    OnWrongDrop(*start, lastEnteredSlot, point);
  }
}

void Mode::OnRightLine(GameSlot& start, GameSlot& target) {
  consecutiveWrongCount = 0;
  board_->KeepLine(*std::exchange(currentLine, nullptr), start, target);
  playAudio(_correctmatchSound);
  ShowEffect(_rightParticle, start.Centre());
  ShowEffect(_rightParticle, target.Centre());
  Start(Random::Value() > 0.5f ? Lion->HappyJumping() : Lion->Clapping());
  Start(PlayMatchSequence(start.IsObject() ? target : start, start.IsObject() ? start : target));
  if (board_->IsComplete()) Start(&Mode::LevelComplete);
}

void Mode::OnWrongDrop(GameSlot& start, const Ref<GameSlot>& target, Vec2 point) {
  Destroy(currentLine);
  playAudio(_wrongSound);
  start.Shake();
  if (target) target->Shake();
  if (!_wrongParticles.empty()) ShowEffect(Random::Pick(_wrongParticles), point);
  Start(Lion->WrongClick());
  if (++consecutiveWrongCount < kWrongDropsForHelp) return;
  consecutiveWrongCount = 0;
  hand_->ShowHandHelp(start.assignedCharacter, false);
}

// It removes itself.
void Mode::ShowEffect(const Template& effect, Vec2 point) {
  effect.Instantiate(_confettiContainer)->SetWorldPosition(point);
}

// "B, is for, ball" for a capital; just "b" for a small letter.
Routine Mode::PlayMatchSequence(Ref<GameSlot> letter, Ref<GameSlot> picture) {
  if (letter->kind == GameSlot::Kind::Lower) {
    playAudio(LetterVoice(letter->assignedCharacter));
    co_return;
  }
  const LetterPhrase phrase = LetterPhrase::For(letter->assignedCharacter, picture->objectName);
  const auto say = [this](const AudioClip& clip) {
    playAudio(clip);
    return clip ? clip.Length() + kVoiceGap : 0;
  };
  co_await Seconds(say(phrase.letter));
  co_await Seconds(say(phrase.isFor.clip) + phrase.isFor.breath);
  co_await Seconds(say(phrase.word));
}

void Mode::ResetIdleTimer() {
  _lastInteractionTime = Clock::Now();
  if (std::exchange(_isIdleHelpActive, false)) hand_->CancelHandHelp();
}

void Mode::OnFrame() {
  if (!canDrag || _isIdleHelpActive || Clock::Now() - _lastInteractionTime < _idleThreshold) return;
  _isIdleHelpActive = true;
  hand_->ShowHandHelp("", false);
}

}  // namespace tovin
