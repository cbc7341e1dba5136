/*
 * Paints soft round strokes into a bitmap. BrushPattern::Make works out the dab once as offsets
 * with strengths, and PaintLine then stamps that list through PaintDab at each step between two
 * texels. TexelOf turns points on the surface into such texels, and PaintBytes turns a colour into
 * the bytes that the blend works on.
 */
#include "garden/board/paint_brush.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tovin {

const std::map<PaintColor, Colour>& PaintColorMap() {
  static const std::map<PaintColor, Colour> map = {
      {PaintColor::Red, {1, 0, 0, 1}},
      {PaintColor::SkyBlue, {0.3f, 0.8f, 1, 1}},
      {PaintColor::Green, {0, 1, 0, 1}},
      {PaintColor::Yellow, {1, 1, 0, 1}},
      {PaintColor::Purple, {0.7f, 0.2f, 0.7f, 1}},
      {PaintColor::Black, {0, 0, 0, 1}},
      {PaintColor::White, {1, 1, 1, 1}},
      {PaintColor::Orange, {1, 0.5f, 0, 1}},
      {PaintColor::Pink, {1, 0.75f, 0.8f, 1}},
      {PaintColor::Brown, {0.5f, 0.25f, 0, 1}},
      {PaintColor::Gray, {0.5f, 0.5f, 0.5f, 1}},
      {PaintColor::Blue, {0, 0, 1, 1}},
  };
  return map;
}

namespace {

uint8_t ByteHalfToEven(float channel) {
  // nearbyint rounds halves to even in the default rounding mode.
  return static_cast<uint8_t>(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255.f));
}

int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

uint8_t Blend(uint8_t from, uint8_t to, float strength) {
  // The difference is taken in float so that it may be negative: 200 toward 100 at 0.25 gives 175.
  return static_cast<uint8_t>(from + strength * (static_cast<float>(to) - from));
}

}  // namespace

Rgba PaintBytes(Colour colour) {
  return {ByteHalfToEven(colour.r), ByteHalfToEven(colour.g), ByteHalfToEven(colour.b),
          ByteHalfToEven(colour.a)};
}

BrushPattern BrushPattern::Make(int radius, float hardness) {
  BrushPattern brush;
  brush.radius = radius;
  const float solid = hardness * radius;
  const float fade = (1 - hardness) * radius;
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) {
      const float distance = std::sqrt(static_cast<float>(x * x + y * y));
      if (distance > radius) continue;
      // With radius 4 and hardness 0.5, distance 3 gives 1 - (3 - 2) / 2 = 0.5. At hardness 1
      // `fade` is zero, but each kept offset is then within `solid`, so the division is not
      // reached.
      const float strength = distance <= solid ? 1.f : 1.f - (distance - solid) / fade;
      brush.offsets.push_back({{x, y}, strength});
    }
  }
  return brush;
}

Texel TexelOf(Vec2 local, Vec2 surfaceSize, Texel textureSize) {
  // On a surface 200 wide with 100 texels, x = 0 gives 50 and the right edge, x = 100, gives 100,
  // one past the last texel; PaintDab skips such positions.
  return {RoundHalfToEven((local.x + surfaceSize.x / 2) / surfaceSize.x * textureSize.x),
          RoundHalfToEven((local.y + surfaceSize.y / 2) / surfaceSize.y * textureSize.y)};
}

void PaintDab(Bitmap& pixels, const BrushPattern& brush, Texel centre, Rgba paint) {
  for (const auto& [offset, strength] : brush.offsets) {
    const int x = centre.x + offset.x;
    const int y = centre.y + offset.y;
    if (!pixels.Contains(x, y)) continue;
    const float t = std::clamp(strength, 0.f, 1.f);
    Rgba& texel = pixels.At(x, y);
    texel = {Blend(texel.r, paint.r, t), Blend(texel.g, paint.g, t), Blend(texel.b, paint.b, t),
             Blend(texel.a, paint.a, t)};
  }
}

void PaintLine(Bitmap& pixels, const BrushPattern& brush, Texel from, Texel to, Rgba paint) {
  // Bresenham's line: integer steps only, every texel between the ends visited once.
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int stepX = from.x < to.x ? 1 : -1;
  const int stepY = from.y < to.y ? 1 : -1;
  // From (0, 0) to (3, 1) the error starts at 3 - 1 = 2 and the dabs fall on (0, 0), (1, 0), (2,
  // 1) and (3, 1).
  int error = dx + dy;
  Texel at = from;
  while (true) {
    PaintDab(pixels, brush, at, paint);
    // Tested after the dab, so a line whose ends are equal still paints once.
    if (at == to) break;
    // Kept apart from `error`, which the first step changes, so that both tests see the same value
    // and one pass can move diagonally.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      at.x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      at.y += stepY;
    }
  }
}

}  // namespace tovin
