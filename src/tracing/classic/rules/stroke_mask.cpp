/*
 * Turns the coloured mask into a stroke number for each pixel, once, so that later lookups need no
 * colours.
 */
#include "tracing/classic/rules/stroke_mask.h"

#include <algorithm>

namespace tovin {

StrokeMask StrokeMask::Read(const Bitmap& mask, const LetterLayout& layout) {
  StrokeMask read{mask.Width(), mask.Height(), std::vector<uint8_t>(mask.Pixels().size())};
  const Vec2 start = layout.ToTexture(layout.strokes.front().start);
  // Every owner is still zero here, so a start outside the mask yields no strokes at all.
  if (!mask.Contains(start.x, start.y)) return read;

  const Rgba base = read.BaseColor = mask.At(start.x, start.y);
  const int strokes = std::ssize(layout.strokes);
  std::ranges::transform(mask.Pixels(), read.owners.begin(), [&](Rgba pixel) {
    // With a base red of 200, a pixel of 198 belongs to stroke 3.
    const int stroke = base.r - pixel.r + 1;
    const bool keyed = pixel.a != 0 && pixel.a == base.a && pixel.g == base.g && pixel.b == base.b;
    return keyed && stroke >= 1 && stroke <= strokes ? stroke : kNoStroke;
  });
  return read;
}

Rgba StrokeMask::KeyOf(int stroke) const {
  return {static_cast<uint8_t>(BaseColor.r - (stroke - 1)), BaseColor.g, BaseColor.b, BaseColor.a};
}

int StrokeMask::OwnerAt(Vec2 point) const {
  // Layout points count from the centre, pixels from a corner.
  const int x = point.x + width / 2.f;
  const int y = point.y + height / 2.f;
  return x >= 0 && y >= 0 && x < width && y < height ? owners[y * width + x] : kNoStroke;
}

}  // namespace tovin
