#pragma once

#include "games/common/letters.h"

namespace tovin {

// Deals three capitals a round, and none of them again until it is nearly empty.
class PairBag {
 public:
  static constexpr size_t kPairs = 3;
  static constexpr size_t kRefillBelow = 5;

  // The pool must hold at least kRefillBelow letters.
  explicit PairBag(Letters pool = {}) : pool_(std::move(pool)) {}
  // All different. They spell no filtered word.
  Letters Draw();

 private:
  Letters PickThree() const;

  Letters pool_;
  Letters LetterList;
};

}  // namespace tovin
