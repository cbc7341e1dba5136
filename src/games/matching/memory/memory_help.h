#pragma once

#include <vector>

#include "engine/scene/object.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

class MemoryCard;

// The hand that leads a child to a pair: in her first game, and after every second wrong pair.
class MemoryHelp {
 public:
  static constexpr ChildValue<int> kHadFirstHelp{"IsMemoryCardHelp", 0,
                                                 "1 once she was led to her first pair."};
  using Cards = std::vector<Ref<MemoryCard>>;

  // A round begins.
  void CheckForhelp(const Cards& cards);
  // A wrong pair has been turned back.
  void CheckMemoryCardHint(const Cards& cards);
  void OnFirstCard(const Ref<MemoryCard>& card);
  void OnSecondCard();

 private:
  void LeadToAPair(const Cards& cards);
  void SpawnHandClick(MemoryCard& card);

  Ref<MemoryCard> first_, partner_;
  bool isFirstPlay_ = false;
  int WrongCountForHint = 0;
  Ref<Object> Hand;
};

}  // namespace tovin
