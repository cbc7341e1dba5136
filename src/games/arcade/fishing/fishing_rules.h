// The fishing game's rules that need no scene: the cycle of catches, the bags it draws from, the drawing
// orders of fish on one swim line, the praise, the lion's idle turns and a few placements.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"

namespace tovin::fishing {

// Catches per letter, per cycle (the last of which starts a fun level), and per fun level.
constexpr int kCatchesPerLetter = 5;
constexpr int kCatchesPerCycle = 10;
constexpr int kFunLevelCatches = 4;
constexpr int kMostLetterFish = 10;
constexpr int kWrongLetterChoices = 10;
// Fish in the background and special fish keep above this line; a line below it is taken as 0.
constexpr float kLowestOpenLine = -70;
constexpr float kHookReachSeconds = 0.63f;

// What a catch leads to, by the count of the cycle's catches after it.
enum class AfterCatch { NextQuestion, NewLetter, FunLevelStart, FunLevelCatch };
AfterCatch Decide(int catches, bool funLevel);
// A question that shows a letter not shown before in this cycle.
bool AsksNewLetter(int catches);
bool BringsPraise(int catches);

// Values drawn at random and each used once before any comes again.
template <class T>
class DrawBag {
 public:
  explicit DrawBag(std::vector<T> all = {}) : all_(std::move(all)) {}

  bool IsEmpty() const { return all_.empty(); }
  // At a random place of what is left, which is refilled with all once it has run out.
  T Draw() {
    if (left_.empty()) left_ = all_;
    const size_t index = Random::Index(left_.size());
    T value = left_[index];
    left_.erase(left_.begin() + static_cast<std::ptrdiff_t>(index));
    return value;
  }

 private:
  std::vector<T> all_;
  std::vector<T> left_;
};

// Which side a new letter fish comes from: of every two, one right fish from the right and one wrong fish
// from the left, in a random order.
class SideBag {
 public:
  // True: a right fish.
  bool Next();

 private:
  std::vector<int> kinds_;
};

// The drawing orders given to fish: fish on one swim line take different ones while fewer than all share
// it, so that each fish's eye and letter (one above its body) lie between it and the next.
class DrawingOrders {
 public:
  explicit DrawingOrders(std::vector<int> all);
  static DrawingOrders Even();  // 4, 6, ... 22.

  // `used` are the orders of the fish already on the line. The order returned stays in the bag.
  int ForLine(std::span<const int> used);

 private:
  void Refill();

  std::vector<int> all_;
  std::vector<int> bag_;
};

// The wrong letters: the first ten of the pool in its order, without the target, shuffled.
std::vector<std::string> WrongLetters(std::span<const std::string> pool, std::string_view target);

// Where the hint hand sits on a fish: below a line near the bed it points up from beneath.
struct HandPlace {
  Vec2 at;
  float turn;
};
HandPlace HandPlaceFor(float fishY);

// The icon that swims along the progress bar as it fills.
float ProgressIconX(float fill);

// The letter's holder inside a fish template.
std::string LetterPath(std::string_view fishName);

// A fish's swim: it crosses to the other side from where it starts, 150 beyond the screen's edge.
struct Swim {
  float endX;
  bool mirrored;  // It swims to the right and faces that way.
};
Swim SwimFrom(float startX, float screenWidth);
float StartDistance(float screenWidth);

}  // namespace tovin::fishing
