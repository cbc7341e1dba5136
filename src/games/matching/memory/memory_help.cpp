/*
 * Picks a pair not yet found and moves a hand from one of its cards to the other as the child
 * turns them. The pair is held from the hint until a second card is turned, right or wrong.
 */
#include "games/matching/memory/memory_help.h"

#include "games/common/props.h"
#include "games/matching/memory/memory_card.h"

namespace tovin {
namespace {

constexpr int kWrongPairsBeforeHint = 2;

}  // namespace

void MemoryHelp::CheckForhelp(const Cards& cards) {
  isFirstPlay_ = kHadFirstHelp.Get() == 0;
  if (isFirstPlay_) LeadToAPair(cards);
}

void MemoryHelp::CheckMemoryCardHint(const Cards& cards) {
  // The first wrong pair makes the count 1 and returns; the second makes it 2, resets it and shows
  // the hand.
  if (++WrongCountForHint < kWrongPairsBeforeHint) return;
  WrongCountForHint = 0;
  LeadToAPair(cards);
}

void MemoryHelp::OnFirstCard(const Ref<MemoryCard>& card) {
  Destroy(Hand);
  if (!first_) return;
  // Points to whichever card of the pair was not turned. In the first play a card outside the pair
  // also leads to the partner.
  if (card == first_ || isFirstPlay_) SpawnHandClick(card == partner_ ? *first_ : *partner_);
}

void MemoryHelp::OnSecondCard() {
  Destroy(Hand);
  first_ = partner_ = nullptr;
  if (std::exchange(isFirstPlay_, false)) kHadFirstHelp.Set(1);
}

void MemoryHelp::LeadToAPair(const Cards& cards) {
  Cards hidden = cards;
  // Found cards stay open, so this leaves the pairs still to find.
  std::erase_if(hidden, [](const Ref<MemoryCard>& card) { return card->IsOpen(); });
  if (hidden.empty()) return;
  first_ = hidden.front();
  for (const Ref<MemoryCard>& card : cards) {
    if (card != first_ && card->Letter() == first_->Letter()) partner_ = card;
  }
  SpawnHandClick(*first_);
}

void MemoryHelp::SpawnHandClick(MemoryCard& card) {
  Destroy(Hand);
  Hand = ShowHintHand(card.Self());
}

}  // namespace tovin
