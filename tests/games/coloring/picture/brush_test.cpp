#include "games/coloring/picture/brush.h"

#include <gtest/gtest.h>

#include <vector>

namespace tovin {
namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kPaint{30, 120, 220, 255};

Brush Solid() { return {.type = kSolidBrush, .colour = kPaint}; }

int PaintedTexels(const Bitmap& raster) {
  int painted = 0;
  for (const Rgba& texel : raster.Pixels()) painted += texel == kPaint;
  return painted;
}

TEST(Brush, TheDiscReachesFifteenUnitsOneWayAndFourteenTheOther) {
  const Bitmap shape(64, 64, kWhite);
  Bitmap raster = shape;
  ASSERT_TRUE(StampDisc(raster, shape, {32, 32}, Solid(), 1));
  EXPECT_EQ(raster.At(17, 32), kPaint);
  EXPECT_EQ(raster.At(46, 32), kPaint);
  EXPECT_EQ(raster.At(47, 32), kWhite);
  EXPECT_EQ(raster.At(32, 17), kPaint);
  EXPECT_EQ(raster.At(32, 47), kWhite);
  EXPECT_EQ(raster.At(21, 21), kWhite);  // Outside the circle, inside its square.

  // At twice the texels, the disc is twice as wide in texels and the same in units.
  const Bitmap large(128, 128, kWhite);
  Bitmap fine = large;
  StampDisc(fine, large, {64, 64}, Solid(), 2);
  EXPECT_NEAR(PaintedTexels(fine), 4 * PaintedTexels(raster), PaintedTexels(raster) / 10);
}

TEST(Brush, PaintsOnlyTheShapeAndKeepsItsSoftEdge) {
  Bitmap shape(40, 40);
  for (int x = 0; x < 20; ++x) {
    for (int y = 0; y < 40; ++y) shape.At(x, y) = kWhite;
  }
  for (int y = 0; y < 40; ++y) shape.At(20, y) = {255, 255, 255, 128};
  Bitmap raster = shape;
  StampDisc(raster, shape, {20, 20}, Solid(), 1);
  EXPECT_EQ(raster.At(19, 20), kPaint);
  EXPECT_EQ(raster.At(20, 20), (Rgba{30, 120, 220, 128}));
  EXPECT_EQ(raster.At(21, 20), Rgba{});
}

TEST(Brush, LeavesTheRasterAloneWhereTheDiscFallsOutsideIt) {
  const Bitmap shape(30, 30, kWhite);
  Bitmap raster = shape;
  // Far to the left of a part: nothing of it is near, so nothing may be painted, its edge least of all.
  EXPECT_FALSE(StampDisc(raster, shape, {-40, 15}, Solid(), 1));
  EXPECT_EQ(raster, shape);
  // Overlapping the edge: only what lies inside is painted.
  StampDisc(raster, shape, {-5, 15}, Solid(), 1);
  EXPECT_EQ(raster.At(0, 15), kPaint);
  EXPECT_EQ(raster.At(10, 15), kWhite);
}

TEST(Brush, TheTileIsAnchoredAtTheRastersOrigin) {
  std::vector<Rgba> tile(Brush::kTileSize * Brush::kTileSize);
  for (size_t i = 0; i < tile.size(); ++i)
    tile[i] = {static_cast<uint8_t>(i % 251), static_cast<uint8_t>(i / 251), 9, 255};
  const Brush brush{.type = kTextureBrush, .tile = tile};
  EXPECT_EQ(brush.ColourAt(5, 7, 1), tile[5 + 7 * 144]);
  EXPECT_EQ(brush.ColourAt(144 + 5, 2 * 144 + 7, 1), tile[5 + 7 * 144]);
  EXPECT_EQ(brush.ColourAt(-1, 0, 1), tile[143]);
  // At two texels to a unit, each tile texel covers two.
  EXPECT_EQ(brush.ColourAt(11, 14, 2), tile[5 + 7 * 144]);

  // The same spot painted twice, or by strokes from elsewhere, gives the same texels.
  const Bitmap shape(200, 200, kWhite);
  Bitmap once = shape;
  StampDisc(once, shape, {100, 100}, brush, 1);
  Bitmap twice = shape;
  StampDisc(twice, shape, {90, 100}, brush, 1);
  StampDisc(twice, shape, {100, 100}, brush, 1);
  EXPECT_EQ(once.At(100, 100), twice.At(100, 100));
  EXPECT_EQ(once.At(86, 100), twice.At(86, 100));
}

TEST(Brush, AClearBrushDoesNotRubOutThePartForGood) {
  const Bitmap shape(40, 40, kWhite);
  Bitmap raster = shape;
  StampDisc(raster, shape, {20, 20}, {.type = kSolidBrush, .colour = {}}, 1);
  EXPECT_EQ(raster.At(20, 20).a, 0);
  // The part's shape is kept as it was first drawn, so the next colour takes.
  StampDisc(raster, shape, {20, 20}, Solid(), 1);
  EXPECT_EQ(raster.At(20, 20), kPaint);
}

TEST(Brush, ATextureBrushWithoutATilePaintsItsColour) {
  const Brush brush{.type = kTextureBrush, .colour = kPaint};
  EXPECT_EQ(brush.ColourAt(3, 3, 1), kPaint);
}

}  // namespace
}  // namespace tovin
