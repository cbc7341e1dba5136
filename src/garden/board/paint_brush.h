#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace tovin {

// The board's colours. Buttons stand for them by number, so the order is fixed.
enum class PaintColor : std::int32_t {
  Red = 0,
  SkyBlue = 1,
  Green = 2,
  Yellow = 3,
  Purple = 4,
  Black = 5,
  White = 6,
  Orange = 7,
  Pink = 8,
  Brown = 9,
  Gray = 10,
  Blue = 11,
};

inline constexpr int kPaintColorCount = 12;

// A texel of the drawing, or an offset between two.
struct Texel {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Texel&) const = default;
};

// What each colour paints, opaque.
const std::map<PaintColor, Colour>& PaintColorMap();
// Each channel clamped to 0..1 and rounded to a byte half to even, so that 0.5 gives 128 and 0.3 gives 76.
Rgba PaintBytes(Colour colour);

// The texels of one dab round its centre, each with how strongly it takes the paint: fully within
// `hardness` of the radius, fading to nothing at the rim.
struct BrushPattern {
  int radius = 0;
  std::vector<std::pair<Texel, float>> offsets;

  static BrushPattern Make(int radius, float hardness);
};

// The texel under a point of a surface whose origin is its centre, rounding halves to even.
Texel TexelOf(Vec2 local, Vec2 surfaceSize, Texel textureSize);

// Blends the paint into the texels under the dab, cutting each channel to a whole number; what falls outside
// the picture is left out.
void PaintDab(Bitmap& pixels, const BrushPattern& brush, Texel centre, Rgba paint);
// A dab at every texel of the straight line between two texels, both ends included, so that a fast stroke
// has no gaps.
void PaintLine(Bitmap& pixels, const BrushPattern& brush, Texel from, Texel to, Rgba paint);

}  // namespace tovin
