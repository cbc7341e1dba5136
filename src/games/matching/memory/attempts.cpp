// Turning two memory cards and judging them.
#include "app/keyboard/keyboard_mode.h"
#include "app/navigation/input_lock.h"
#include "app/settings/child_settings.h"
#include "characters/lion/game_lion.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/core/random.h"
#include "games/common/progress.h"
#include "games/common/props.h"
#include "games/common/voices.h"
#include "games/matching/memory/memory_card.h"
#include "games/matching/memory/memory_deal.h"
#include "games/matching/memory/memory_game.h"

namespace tovin {
namespace {

constexpr float kTurnLock = 0.5f;
constexpr float kJudgingLock = 1.5f;
constexpr float kCardsRestSeconds = 1.5f;
constexpr float kSoundDelay = 0.1f;
constexpr float kHintDelay = 1;
constexpr const char* kPraise[] = {"great", "perfect", "amazing", "fantastic"};
constexpr int kCertificates[] = {8, 11};

}  // namespace

// A null firstOfPair_ means this press starts a pair, so the card is remembered and its clip
// played; otherwise the press completes a pair, judged at once by comparing letters. Previewed and
// open cards are refused, so a card cannot be paired with itself, and found cards, which stay
// open, cannot be turned again.
void MemoryGame::OnMemoryCardbuttonPressed(Ref<MemoryCard> ThisBtn) {
  if (!InputLock::canInput() || !ThisBtn->IsFaceDown()) return;
  InputLock::DisableInputForDelay(firstOfPair_ ? kJudgingLock : kTurnLock);
  Start(&MemoryGame::EnableInteractableAfterDelay);
  ThisBtn->Open();
  Start(PlayClip(MemoryCardOpen, kSoundDelay));

  // The exchange empties firstOfPair_ before the verdict, so the next press starts a new pair
  // whether this one was right or wrong.
  if (const Ref<MemoryCard> first = std::exchange(firstOfPair_, nullptr)) {
    help_.OnSecondCard();
    if (first->Letter() != ThisBtn->Letter()) {
      Start(OnWrongPair(first, ThisBtn));
      return;
    }
    // Counted as it is judged, since the child may leave during the celebration.
    if (++WordMatch == kMemoryPairs) CountWin();
    // WordMatch already includes this pair here: the third right pair has raised it from 2 to 3,
    // which OnRightPair reads as the end of the round.
    Start(OnRightPair(first, ThisBtn));
  } else {
    firstOfPair_ = ThisBtn;
    Start(PlayClip(ThisBtn->Clip(), kSoundDelay));
    help_.OnFirstCard(ThisBtn);
  }
}

// Rests the buttons separately from the input lock: after a first card the lock lasts 0.5 seconds,
// while the cards stay non-interactable for 1.5.
Routine MemoryGame::EnableInteractableAfterDelay() {
  for (const Ref<MemoryCard>& card : lstOfMemoryCardBtn) card->SetInteractable(false);
  co_await Seconds(kCardsRestSeconds);
  for (const Ref<MemoryCard>& card : lstOfMemoryCardBtn) card->SetInteractable(true);
}

Routine MemoryGame::OnRightPair(Ref<MemoryCard> first, Ref<MemoryCard> second) {
  Start(PlayClip(second->Clip(), kSoundDelay));
  co_await Seconds(0.6f);
  PlaySound(MemoryCardRight);
  first->MarkFound();
  second->MarkFound();
  co_await Seconds(0.6f);
  first->HideRings();
  second->HideRings();

  if (WordMatch == kMemoryPairs) {
    co_await OncompleteSecond();
  } else {
    // Reached after the first or second pair; the third takes the branch above, so the rabbit does
    // not delay the win.
    if (WordMatch == RandomNumForRabbitShow) co_await RabbitPeeks();
    co_await Lion->Get<GameLion>()->LineComplete();
  }
}

Routine MemoryGame::OnWrongPair(Ref<MemoryCard> first, Ref<MemoryCard> second) {
  co_await Seconds(0.5f);
  Start(Lion->Get<GameLion>()->WrongClick());
  co_await PlayClip(MemoryCardWrong, 0);
  tween::ShakePosition(MemoryCardPanel, Vec2(20, 0), 0.5f, 15, 20).Snap();
  first->MarkWrong();
  second->MarkWrong();
  co_await Seconds(1);
  // On a closing screen the wrong pair stays open, and the closing sound, the lock and the hint
  // are skipped.
  if (IsClosing()) co_return;

  co_await PlayClip(MemoryCardClose, 0);
  first->Close();
  second->Close();
  // A showHelp of 0 means help is on. The lock then lasts 1 second instead of 0.5, matching the
  // wait before the hint is considered.
  const bool helps = ChildSettings::showHelp == 0;
  InputLock::DisableInputForDelay(helps ? kHintDelay : kTurnLock);
  if (!helps) co_return;
  co_await Seconds(kHintDelay);
  help_.CheckMemoryCardHint(lstOfMemoryCardBtn);
}

Routine MemoryGame::RabbitPeeks() {
  if (!SeesawRabbit::instance || IsClosing()) co_return;
  Start(SeesawRabbit::instance->RabbitBottomEntry(0.5f));
  co_await Seconds(1.8f);
  co_await PlayClip(StickerLaughSound, 0);
  SeesawRabbit::instance->RabbitGoesDown();
}

Routine MemoryGame::OncompleteSecond() {
  KeyboardMode::ResetHighlightImageProperties();
  PlaySound(Phrase(Random::Pick(kPraise)));
  if (!IsClosing()) InputLock::DisableInputForDelay(kJudgingLock);
  Start(Lion->Get<GameLion>()->OnCompleteAnimation());
  co_await Seconds(2);
  // Leaving during the two seconds skips the confetti and the next panel.
  if (IsClosing()) co_return;
  RepeatTaskComplete();
  ShowWinConfetti(Self());
  co_await Seconds(0.1f);
  RaiseNextPanel();
}

void MemoryGame::CountWin() {
  for (const int certificate : kCertificates) AdvanceCertificate(certificate);
}

}  // namespace tovin
