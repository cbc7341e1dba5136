/*
 * Turns catch counts, fish positions and letter pools into the game's decisions and placements.
 * SideBag and DrawingOrders keep what is left of a shuffled bag between calls; the free functions
 * hold no state.
 */
#include "games/arcade/fishing/fishing_rules.h"

#include <algorithm>

namespace tovin::fishing {
namespace {

constexpr int kRightFish = 1;
constexpr int kWrongFish = 2;

constexpr int kFirstOrder = 4;
constexpr int kOrderStep = 2;
constexpr int kOrderCount = 10;

constexpr float kLowLine = -135;
constexpr HandPlace kHandFromBelow{{-57, 64}, 197};
constexpr HandPlace kHandFromAbove{{15, -56}, 0};

constexpr float kBarWidth = 328;
constexpr float kBarIconEnd = 272;

constexpr float kBeyondEdges = 300;

}  // namespace

// The fun level is tested first, so the count does not matter there. Ten is tested before five
// because 10 divides by both: 10 starts a fun level, 5 brings a new letter, 7 the next question.
AfterCatch Decide(int catches, bool funLevel) {
  if (funLevel) return AfterCatch::FunLevelCatch;
  if (catches % kCatchesPerCycle == 0) return AfterCatch::FunLevelStart;
  if (catches % kCatchesPerLetter == 0) return AfterCatch::NewLetter;
  return AfterCatch::NextQuestion;
}

// Zero counts too, unlike in BringsPraise, so the first question asks for a new letter.
bool AsksNewLetter(int catches) { return catches % kCatchesPerLetter == 0; }

bool BringsPraise(int catches) { return catches > 0 && catches % 3 == 0; }

bool SideBag::Next() {
  if (kinds_.empty()) {
    kinds_ = {kRightFish, kWrongFish};
    Random::Shuffle(kinds_);
  }
  const bool right = kinds_.front() == kRightFish;
  kinds_.erase(kinds_.begin());
  return right;
}

DrawingOrders::DrawingOrders(std::vector<int> all) : all_(std::move(all)) {}

DrawingOrders DrawingOrders::Even() {
  std::vector<int> orders;
  for (int i = 0; i < kOrderCount; ++i) orders.push_back(kFirstOrder + i * kOrderStep);
  return DrawingOrders(std::move(orders));
}

void DrawingOrders::Refill() {
  bag_ = all_;
  Random::Shuffle(bag_);
}

int DrawingOrders::ForLine(std::span<const int> used) {
  if (bag_.empty()) Refill();
  for (const int order : used) std::erase(bag_, order);
  // Used orders leave the bag for good, so it can run dry while free orders remain. With 4 and 6
  // used, it is refilled with 8 to 22, unshuffled.
  if (bag_.empty()) {
    for (const int order : all_) {
      if (std::ranges::find(used, order) == used.end()) bag_.push_back(order);
    }
  }
  // Here the line already uses every order, so one has to be shared.
  if (bag_.empty()) Refill();
  return bag_.front();
}

std::vector<std::string> WrongLetters(std::span<const std::string> pool, std::string_view target) {
  const size_t count = std::min<size_t>(pool.size(), kWrongLetterChoices);
  std::vector<std::string> letters(pool.begin(), pool.begin() + static_cast<std::ptrdiff_t>(count));
  // The target goes after the cut to ten and is not replaced, so nine letters may remain.
  std::erase(letters, target);
  Random::Shuffle(letters);
  return letters;
}

HandPlace HandPlaceFor(float fishY) { return fishY < kLowLine ? kHandFromBelow : kHandFromAbove; }

// A fill of 0.75 gives 246; a full bar would give 328 and is held at 272.
float ProgressIconX(float fill) { return std::min(fill * kBarWidth, kBarIconEnd); }

std::string LetterPath(std::string_view fishName) {
  // The smallest fish has one bone fewer.
  if (fishName.find("Fish_4") != std::string_view::npos) return "Fish_Image/bone_1/bone_2/AnsVal";
  return "Fish_Image/bone_1/bone_2/bone_3/AnsVal";
}

Swim SwimFrom(float startX, float screenWidth) {
  const float end = StartDistance(screenWidth);
  if (startX > 0) return {-end, false};
  return {end, true};
}

float StartDistance(float screenWidth) { return (screenWidth + kBeyondEdges) * 0.5f; }

}  // namespace tovin::fishing
