#include "games/coloring/picture/brush.h"

#include <algorithm>
#include <cmath>

namespace tovin {
namespace {

// The tile's texel under a raster texel; the tile is anchored at the raster's origin.
int TileIndex(int x, int y, float texelsPerUnit) {
  const int u = static_cast<int>(std::floor(x / texelsPerUnit));
  const int v = static_cast<int>(std::floor(y / texelsPerUnit));
  auto wrap = [](int value) { return (value % Brush::kTileSize + Brush::kTileSize) % Brush::kTileSize; };
  return wrap(u) + wrap(v) * Brush::kTileSize;
}

// Visits the texels of a disc of `radius` round `centre` that lie inside `shape` and are covered by it.
template <class Visit>
void ForEachCoveredTexel(const Bitmap& shape, Vec2 centre, float radius, const Visit& visit) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int px = static_cast<int>(centre.x);
  const int py = static_cast<int>(centre.y);
  const int firstY = std::max(py - reach, 0), endY = std::min(py + reach, shape.Height());
  const int firstX = std::max(px - reach, 0), endX = std::min(px + reach, shape.Width());
  for (int y = firstY; y < endY; ++y) {
    for (int x = firstX; x < endX; ++x) {
      const int dx = x - px, dy = y - py;
      if (dx * dx + dy * dy > radius * radius) continue;
      const uint8_t coverage = shape.At(x, y).a;
      if (coverage != 0 && visit(x, y, coverage)) return;
    }
  }
}

}  // namespace

Rgba Brush::ColourAt(int x, int y, float texelsPerUnit) const {
  if (type != kTextureBrush) return colour;
  if (tile.size() != static_cast<size_t>(kTileSize * kTileSize)) return colour;
  return tile[TileIndex(x, y, texelsPerUnit)];
}

bool DiscMeetsShape(const Bitmap& shape, Vec2 centre, float radius) {
  bool met = false;
  ForEachCoveredTexel(shape, centre, radius, [&](int, int, uint8_t) { return met = true; });
  return met;
}

bool StampDisc(Bitmap& raster, const Bitmap& shape, Vec2 centre, const Brush& brush, float texelsPerUnit) {
  if (raster.Width() != shape.Width() || raster.Height() != shape.Height()) return false;
  bool painted = false;
  ForEachCoveredTexel(shape, centre, brush.radius * texelsPerUnit, [&](int x, int y, uint8_t coverage) {
    Rgba paint = brush.ColourAt(x, y, texelsPerUnit);
    paint.a = static_cast<uint8_t>((paint.a * coverage + 127) / 255);
    raster.At(x, y) = paint;
    painted = true;
    return false;
  });
  return painted;
}

}  // namespace tovin
