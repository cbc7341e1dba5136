// What the damage tracker finds from recorded passes alone, without drawing.
#include "engine/render/backend/damage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tovin {
namespace {

constexpr Vec2 kSize(320, 160);
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kHalfGrey = 0x80808080;

// Adds an upright rectangle of one colour as a batch of its own.
void AddRect(DrawPass& pass, Rect rect, uint32_t colour, bool opaque) {
  pass.batches.push_back(
      {.opaque = opaque, .clip = {pass.area}, .firstIndex = uint32_t(pass.indices.size())});
  const auto first = static_cast<uint32_t>(pass.vertices.size());
  for (Vec2 corner : {rect.min, Vec2(rect.Max().x, rect.min.y), rect.Max(), Vec2(rect.min.x, rect.Max().y)})
    pass.vertices.push_back({corner, {}, colour});
  for (uint32_t i : {0, 1, 2, 0, 2, 3}) pass.indices.push_back(first + i);
}

double AreaOf(const std::vector<Rect>& rects) {
  double area = 0;
  for (const Rect& rect : rects) area += rect.size.x * rect.size.y;
  return area;
}

// The damage of a frame after one in which only a small square moved, from `from` to `to`.
std::vector<Rect> DamageOfMove(Rect from, Rect to, const std::function<void(DrawPass&)>& above) {
  DamageTracker tracker;
  for (Rect square : {from, to}) {
    DrawPass pass;
    pass.area = {{}, kSize};
    AddRect(pass, square, kWhite, false);
    above(pass);
    const std::vector<Rect> damage = tracker.Find({}, pass, kSize, palette::kBlack);
    if (square == to) return damage;
  }
  return {};
}

TEST(Damage, WhatAnOpaqueRectangleHidesWholeIsNotDrawnAgain) {
  const Rect from{{40, 40}, {20, 20}}, to{{44, 40}, {20, 20}};
  struct Case {
    const char* what;
    std::function<void(DrawPass&)> above;
    bool seen;
  } cases[] = {
      {"nothing over it", [](DrawPass&) {}, true},
      {"an opaque panel over it",
       [](DrawPass& p) {
         AddRect(p, {{0, 0}, {160, 160}}, kWhite, true);
       },
       false},
      {"a translucent panel over it",
       [](DrawPass& p) {
         AddRect(p, {{0, 0}, {160, 160}}, kHalfGrey, false);
       },
       true},
      // The panel ends within the square's tiles, which must be drawn again.
      {"an opaque panel over part of it",
       [](DrawPass& p) {
         AddRect(p, {{0, 0}, {50, 160}}, kWhite, true);
       },
       true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AreaOf(DamageOfMove(from, to, c.above)) > 0, c.seen) << c.what;
  }
}

TEST(Damage, ASquareMovingOverAnOpaquePanelIsDrawnAgain) {
  DamageTracker tracker;
  std::vector<Rect> damage;
  for (float x : {40.f, 44.f}) {
    DrawPass pass;
    pass.area = {{}, kSize};
    AddRect(pass, {{0, 0}, {160, 160}}, kWhite, true);
    AddRect(pass, {{x, 40}, {20, 20}}, kHalfGrey, false);
    damage = tracker.Find({}, pass, kSize, palette::kBlack);
  }
  EXPECT_GT(AreaOf(damage), 0);
  EXPECT_LT(AreaOf(damage), 64 * 64);
}

// Every batch is drawn once for each rectangle, so many batches leave room for fewer rectangles; where one
// box round all would draw far more, they are joined where that adds least.
TEST(Damage, ManyBatchesJoinTheDamageIntoFewerRectangles) {
  constexpr int kSpots = 12;
  constexpr int kBatches = 300;
  DamageTracker tracker;
  std::vector<Rect> damage;
  for (float shift : {0.f, 2.f}) {
    DrawPass pass;
    pass.area = {{}, kSize};
    for (int spot = 0; spot < kSpots; ++spot) {
      const float x = spot % 6 * 52, y = spot / 6 * 120;
      AddRect(pass, {{x + shift, y}, {8, 8}}, kHalfGrey, false);
    }
    for (int batch = 0; batch < kBatches - kSpots; ++batch)
      AddRect(pass, {{300, 150}, {1, 1}}, kHalfGrey, false);
    damage = tracker.Find({}, pass, kSize, palette::kBlack);
  }
  EXPECT_LE(damage.size() * kBatches, 1500u);
  EXPECT_LT(AreaOf(damage), 0.6 * kSize.x * kSize.y / 2) << "joined into one box round all";
}

// A band that slants across the target, as a dotted line flowing from one corner to the other, is two long
// triangles whose box is nearly all of it: only the tiles along the band are drawn again, and all of those.
TEST(Damage, ASlantingBandIsDrawnAgainAlongItselfOnly) {
  constexpr Vec2 kFrom(8, 8), kTo(312, 152);
  constexpr float kHalfWidth = 6;
  const Vec2 side = (kTo - kFrom).Normalised().Perpendicular() * kHalfWidth;
  DamageTracker tracker;
  std::vector<Rect> damage;
  for (uint32_t colour : {kHalfGrey, kWhite}) {
    DrawPass pass;
    pass.area = {{}, kSize};
    pass.batches.push_back({.clip = {pass.area}});
    for (Vec2 corner : {kFrom + side, kTo + side, kTo - side, kFrom - side})
      pass.vertices.push_back({corner, {}, colour});
    for (uint32_t i : {0, 1, 2, 0, 2, 3}) pass.indices.push_back(i);
    damage = tracker.Find({}, pass, kSize, palette::kBlack);
  }
  EXPECT_LT(AreaOf(damage), 0.4 * kSize.x * kSize.y);
  for (float along = 0; along <= 1; along += 1.f / 64) {
    for (float across : {-1.f, 0.f, 1.f}) {
      const Vec2 point = Lerp(kFrom, kTo, along) + side * across;
      EXPECT_TRUE(std::ranges::any_of(damage, [&](const Rect& rect) { return rect.Contains(point); }))
          << point.x << ", " << point.y;
    }
  }
}

}  // namespace
}  // namespace tovin
