#include "games/coloring/picture/region_map.h"

#include <gtest/gtest.h>

namespace tovin {
namespace {

constexpr Rgba kSky{143, 211, 244, 255};
constexpr Rgba kSun{255, 200, 61, 255};
constexpr Rgba kLetter{230, 25, 75, 255};

TEST(RegionMap, GivesIndicesFromOneInTheOrderColoursAreMet) {
  RegionMap map;
  EXPECT_EQ(map.LastIndex(), 0);
  EXPECT_EQ(map.Add(kSky), 1);
  EXPECT_EQ(map.Add(kSun), 2);
  EXPECT_EQ(map.Add(kSky), 1);  // A second part of the same colour joins its region.
  EXPECT_EQ(map.LastIndex(), 2);
  EXPECT_EQ(map.IndexOf(kSun), 2);
  // A blend at a border, and the same colour a shade less opaque, belong to no region.
  EXPECT_EQ(map.IndexOf({199, 205, 152, 255}), RegionMap::kNoRegion);
  EXPECT_EQ(map.IndexOf({255, 200, 61, 254}), RegionMap::kNoRegion);

  map.Clear();
  EXPECT_EQ(map.IndexOf(kSky), RegionMap::kNoRegion);
  EXPECT_EQ(map.Add(kSun), 1);
}

TEST(RegionMap, PastesOnlyTheLetterTexelsThatAreDrawnAndFallOnTheMap) {
  RegionMap map;
  map.SetPixels(Bitmap(4, 3, kSky));
  Bitmap letter(3, 2, kLetter);
  letter.At(1, 0) = {};  // Clear: the sky stays under it.
  map.Paste(letter, 2, 1);

  EXPECT_EQ(map.At(2, 1), kLetter);
  EXPECT_EQ(map.At(3, 1), kSky);
  EXPECT_EQ(map.At(3, 2), kLetter);
  EXPECT_EQ(map.At(1, 1), kSky);
  // The column that falls off the map's right edge is dropped, not folded back.
  EXPECT_EQ(map.At(0, 1), kSky);
  // Outside the map, the nearest edge texel answers.
  EXPECT_EQ(map.At(9, 9), kLetter);
  EXPECT_EQ(map.At(-5, -5), kSky);
}

TEST(RegionMap, AnEmptyMapAnswersClear) { EXPECT_EQ(RegionMap().At(3, 3), Rgba{}); }

}  // namespace
}  // namespace tovin
