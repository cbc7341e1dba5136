/*
 * Deals the contents of bubble pairs and tests where bubbles may float. BubbleDeal keeps its
 * counters between calls, so one instance has to serve a whole level.
 */
#include "games/arcade/submarine/bubble_rules.h"

#include "engine/core/random.h"

namespace tovin {
namespace {

constexpr float kHeightStep = 0.75f;
// A letter with a single picture shows it half as often, and twice at most.
constexpr int kLonePictureInterval = 16;
constexpr int kLonePictureCount = 2;

}  // namespace

// Compares only "IMG", without the underscore.
bool IsPictureEntry(std::string_view entry) { return entry.starts_with(kPictureTag.substr(0, 3)); }

std::string PictureOf(std::string_view entry) {
  // Cuts at the first underscore, so "IMG_red_ball" gives "red_ball"; an entry without one gives
  // an empty id.
  const size_t cut = entry.find('_');
  return std::string(cut == entry.npos ? std::string_view() : entry.substr(cut + 1));
}

std::vector<std::string> BubbleDeal::GetNumbers(std::vector<std::string>& letters, const std::string& target,
                                                std::span<const std::string> pictures) {
  if (pictures.size() == 1) {
    intervalNo = kLonePictureInterval;
    imgObjCount = kLonePictureCount;
  }
  Random::Shuffle(letters);
  std::vector<std::string> pair{letters.empty() ? target : letters.front(), target};
  // Counting starts at 1, so pairs 8, 16, 24 and 32 carry pictures, or 16 and 32 with a lone
  // picture.
  if (getNumberCounter % intervalNo == 0 && !pictures.empty() && imgObjectCounter < imgObjCount) {
    // indexOfRef carries over between calls, so the picture list must not shrink during a level.
    pair.back() = std::string(kPictureTag) + pictures[indexOfRef];
    ++imgObjectCounter;
    if (++indexOfRef >= static_cast<int>(pictures.size())) indexOfRef = 0;
  }
  ++getNumberCounter;
  return pair;
}

std::vector<float> BubbleHeights(float lowerY, float upperY) {
  std::vector<float> heights;
  for (int step = 0;; ++step) {
    // Multiplying from the start avoids summing rounding errors. From -1 to 1 this gives -1, -0.25
    // and 0.5; a lowerY above upperY gives none.
    const float height = lowerY + static_cast<float>(step) * kHeightStep;
    if (height > upperY) return heights;
    heights.push_back(height);
  }
}

bool BubbleSpacing::Accepts(Vec2 candidate, std::span<const Vec2> filled, Vec2 submarine,
                            std::span<const Vec2> poles) const {
  for (const Vec2 place : filled) {
    // Strictly less: a bubble exactly 6.5 away is accepted.
    if (Distance(candidate, place) < kApart || Distance(candidate, submarine) < fromSubmarine) return false;
  }
  for (const Vec2 pole : poles) {
    if (Distance(candidate, pole) < kFromPole) return false;
  }
  return true;
}

}  // namespace tovin
