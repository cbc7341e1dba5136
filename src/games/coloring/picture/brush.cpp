#include "games/coloring/picture/brush.h"

#include <algorithm>
#include <cmath>

namespace tovin {
namespace {

// The tile repeats: a texel of the picture's units wraps into 0 .. kTileSize - 1.
int Wrap(int unit) { return (unit % Brush::kTileSize + Brush::kTileSize) % Brush::kTileSize; }

int TileUnit(int texel, float texelsPerUnit) {
  return Wrap(static_cast<int>(std::floor(texel / texelsPerUnit)));
}

// Visits, row by row, the texels of a disc of `radius` round `centre` that lie inside `shape` and are covered
// by it. The disc reaches `radius` texels one way and one texel less the other, as a texel's corner does.
template <class Visit>
void ForEachCoveredTexel(const Bitmap& shape, Vec2 centre, float radius, const Visit& visit) {
  const int reach = static_cast<int>(std::ceil(radius));
  const int px = static_cast<int>(centre.x);
  const int py = static_cast<int>(centre.y);
  const int firstY = std::max(py - reach, 0), endY = std::min(py + reach, shape.Height());
  for (int y = firstY; y < endY; ++y) {
    const int dy = y - py;
    const int across = static_cast<int>(std::floor(std::sqrt(std::max(0.f, radius * radius - dy * dy))));
    const int firstX = std::max(px - std::min(across, reach), 0);
    const int endX = std::min(px + std::min(across, reach - 1) + 1, shape.Width());
    const Rgba* row = &shape.At(0, y);
    for (int x = firstX; x < endX; ++x) {
      if (row[x].a != 0) visit(x, y, row[x].a);
    }
  }
}

}  // namespace

bool Brush::UsesTile() const {
  return type == kTextureBrush && tile.size() == static_cast<size_t>(kTileSize * kTileSize);
}

Rgba Brush::ColourAt(int x, int y, float texelsPerUnit) const {
  if (!UsesTile()) return colour;
  return tile[TileUnit(x, texelsPerUnit) + TileUnit(y, texelsPerUnit) * kTileSize];
}

bool StampDisc(Bitmap& raster, const Bitmap& shape, Vec2 centre, const Brush& brush, float texelsPerUnit) {
  if (raster.Width() != shape.Width() || raster.Height() != shape.Height()) return false;
  bool painted = false;
  const bool tiled = brush.UsesTile();
  ForEachCoveredTexel(shape, centre, brush.radius * texelsPerUnit, [&](int x, int y, uint8_t coverage) {
    Rgba paint = tiled ? brush.ColourAt(x, y, texelsPerUnit) : brush.colour;
    paint.a = static_cast<uint8_t>((paint.a * coverage + 127) / 255);
    raster.At(x, y) = paint;
    painted = true;
  });
  return painted;
}

}  // namespace tovin
