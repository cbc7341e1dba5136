// What follows a tap in picture bingo.
#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/settings/session.h"
#include "characters/lion/game_lion.h"
#include "engine/scene/templates.h"
#include "games/common/next_panel.h"
#include "games/common/voices.h"
#include "games/finding/bingo/bingo_cell.h"
#include "games/finding/bingo/bingo_mode.h"
#include "games/finding/bingo/target_bubble.h"

namespace tovin {
namespace {

constexpr int kWrongTapsBeforeHint = 3;
constexpr float kHintDelay = 1.5f;
constexpr float kVoiceGap = 0.5f;
constexpr float kMissingVoiceWait = 1;  // Where a language lacks its joining word's clip.
constexpr float kNewTargetDelay = 1;
constexpr float kPulseDelay = 0.9f;
constexpr float kNextDelay = 1;
constexpr NextPanel::Timing kNextTiming = {.inputLock = 1.2f, .focusDelay = 3.3f, .standsStill = true};

bool PlaysInEnglish() { return Session::gameplayLocale == "EN"; }

}  // namespace

// Locks the board before it judges the tap, so no second tap lands while the answer plays. A wrong
// tap opens it again after the shake, and a right one after the next letter is chosen. After a win
// it stays locked until the next round has been dealt and introduced.
void BingoMode::OnBingoCellClicked(Ref<BingoCell> cell) {
  if (cell->isMatched || !target_) return;
  CancelHelp();
  SetBoardTappable(false);
  if (cell == target_) return OnRightTap(*cell);
  Start(&BingoMode::OnWrongTap, cell);
}

Routine BingoMode::OnWrongTap(Ref<BingoCell> cell) {
  Lion->userInteracted = true;
  Start(Lion->WrongClick());
  playAudio(WrongAnswerSound);
  co_await cell->AnimateWrongAnswer();
  SetBoardTappable(true);
  // The first and second wrong taps bring no hand. The third does, and so does each later one,
  // until a right tap or a new round sets the count back to 0.
  if (++wrongAttemptCount >= kWrongTapsBeforeHint) CallAfter(kHintDelay, &BingoMode::showHandHelp);
  Lion->userInteracted = false;
}

void BingoMode::OnRightTap(BingoCell& cell) {
  wrongAttemptCount = 0;
  // Set before WinningCells looks at the board, and it also keeps this cell shut when the board
  // opens again.
  cell.isMatched = true;
  playAudio(CorrectAnswerSound);
  Instantiate("Particles/prefab/stciker/starsBalloon", cell.Card());
  Start(cell.AnimateSuccessCard(SuccessCard));
  const RoutineHandle voices = Start(PlaysInEnglish() ? PlayLetterAndWordSequenceForEnglish(cell)
                                                      : PlayLetterAndWordSequenceForOtherLanguages(cell));
  if (const auto winners = WinningCells(); !winners.empty()) {
    Start(&BingoMode::BingoFound, winners);
  } else {
    Start(&BingoMode::WaitForSoundSequenceAndSetNewTarget, voices);
    // Counts from the tap, not from the new letter. The hand looks up target_ only when it
    // appears, so it points at the new one.
    ScheduleIdleHelp();
  }
}

// One clip holds the whole phrase. Without it the routine ends at once, and the wait for the next
// letter goes straight on.
Routine BingoMode::PlayLetterAndWordSequenceForEnglish(Ref<BingoCell> cell) {
  ThoughtBubble->Swell();
  const AudioClip phrase = Voice(cell->picture.objectName);
  if (!phrase) co_return;
  isLevelCompleted = playAudio(phrase);
  co_await Seconds(2);
  cell->Swell();
}

// Says the letter, the joining word and the word from separate clips. playAudio gives a clip's
// length even with the sound off, so the pace is the same in silence.
Routine BingoMode::PlayLetterAndWordSequenceForOtherLanguages(Ref<BingoCell> cell) {
  const LetterPhrase phrase = LetterPhrase::For(cell->picture.assignedCharacter, cell->picture.objectName);
  ThoughtBubble->Swell();
  co_await Seconds(playAudio(phrase.letter) + kVoiceGap);
  if (phrase.isFor) playAudio(phrase.isFor.clip);
  co_await Seconds(phrase.isFor ? phrase.isFor.Length(kVoiceGap) : kMissingVoiceWait);
  if (phrase.word) {
    cell->Swell();
    isLevelCompleted = phrase.word.Length() + phrase.isFor.Length(0) + kVoiceGap;
    co_await Seconds(playAudio(phrase.word) + kVoiceGap);
  }
  co_await Seconds(kVoiceGap);
}

Routine BingoMode::WaitForSoundSequenceAndSetNewTarget(RoutineHandle voices) {
  co_await voices;
  co_await Seconds(kNewTargetDelay);
  // Finds a cell each time: this runs only when WinningCells was empty, and a fully matched board
  // is never that. So target_ can be used below unchecked.
  SetRandomTargetCharacter();
  playAudio(LetterVoice(target_->picture.assignedCharacter));
  SetBoardTappable(true);
}

// A line; or the whole board, when one too small for lines has been matched.
std::vector<Ref<BingoCell>> BingoMode::WinningCells() const {
  // Keeps the order of bingoGrid, so the numbers in a line fit both lists.
  std::vector<bool> matched;
  for (const Ref<BingoCell>& cell : bingoGrid) matched.push_back(cell->isMatched);
  if (const std::optional<BingoLine> line = CheckForBingo(matched))
    return {bingoGrid[(*line)[0]], bingoGrid[(*line)[1]], bingoGrid[(*line)[2]]};
  if (std::count(matched.begin(), matched.end(), false) == 0) return bingoGrid;
  return {};
}

// Takes the winners by value, because the routine outlives the caller's list. The celebration runs
// beside it, so the next button rises after 1 second however long the word is.
Routine BingoMode::BingoFound(std::vector<Ref<BingoCell>> winners) {
  isBingo = true;
  KeyboardMode::ResetHighlightImageProperties();
  if (!PlaysInEnglish()) isLevelCompleted += 0.8f;
  Start(&BingoMode::Celebrate, isLevelCompleted + 0.2f);
  // By now the 0.3 second pop of the last tapped card is over, and the pulse can take over its
  // scale.
  co_await Seconds(kPulseDelay);
  for (const Ref<BingoCell>& cell : winners) cell->StartSuccessCardAnimation();
  co_await Seconds(kNextDelay - kPulseDelay);
  nextBtn->Raise(kNextTiming);
}

Routine BingoMode::Celebrate(float delay) {
  co_await Seconds(delay);
  confettiTop->SetActive(true);
  playAudio(LevelFinishedSound);
  co_await Lion->playWhistle();
}

}  // namespace tovin
