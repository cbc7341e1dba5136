// What the brush paints with, and the stamp of one disc of it.
#pragma once

#include <span>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace tovin {

enum BrushType : int { kTextureBrush = 0, kSolidBrush = 1 };

struct Brush {
  static constexpr int kTileSize = 144;
  static constexpr int kRadius = 15;  // In units of the picture.

  int type = kSolidBrush;
  float radius = kRadius;
  Rgba colour{255, 255, 255, 255};
  // kTileSize rows of kTileSize texels, the bottom row first.
  std::span<const Rgba> tile;

  // What the brush lays at a texel of a raster made at `texelsPerUnit`. The tile repeats from the raster's
  // origin, one tile texel to a unit of the picture.
  Rgba ColourAt(int x, int y, float texelsPerUnit) const;
  // A texture brush whose tile is set; otherwise the brush paints its colour.
  bool UsesTile() const;
};

// Paints a disc of the brush's radius round `centre` (in texels) into `raster`, only where `shape`, the
// part's coverage as first drawn, is not clear; the paint keeps the shape's soft edge. Texels outside the
// raster are left alone. Returns whether any texel was painted.
bool StampDisc(Bitmap& raster, const Bitmap& shape, Vec2 centre, const Brush& brush, float texelsPerUnit);

}  // namespace tovin
