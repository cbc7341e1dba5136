// What the answer bubbles carry and where they may float, apart from the screen that shows them.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin {

// A bubble's content: a letter as it is shown, or this tag and a picture's id.
inline constexpr std::string_view kPictureTag = "IMG_";

bool IsPictureEntry(std::string_view entry);
// The picture's id: what follows the first "_".
std::string PictureOf(std::string_view entry);

// Bubbles come in pairs: any letter, then the target letter. Every `intervalNo`th pair carries a picture of
// the target's words in place of the target, up to `imgObjCount` in a level.
struct BubbleDeal {
  int getNumberCounter = 1;
  int indexOfRef = 0;
  int imgObjectCounter = 0;
  int intervalNo = 8;
  int imgObjCount = 4;

  // Shuffles `letters` in place and takes the first as the pair's other letter, which may be the target.
  std::vector<std::string> GetNumbers(std::vector<std::string>& letters, const std::string& target,
                                      std::span<const std::string> pictures);
};

// The heights, in world units, that a bubble may take: from `lowerY` up in steps of 0.75, not past `upperY`.
std::vector<float> BubbleHeights(float lowerY, float upperY);

// Whether a new bubble may float at a point, in world units.
struct BubbleSpacing {
  static constexpr float kApart = 6.5f;
  static constexpr float kFromPole = 7;

  float fromSubmarine = 7;

  // The submarine is only kept at a distance from a bubble once another bubble floats.
  bool Accepts(Vec2 candidate, std::span<const Vec2> filled, Vec2 submarine,
               std::span<const Vec2> poles) const;
};

}  // namespace tovin
