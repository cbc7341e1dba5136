// The triangles of a band that follows a path.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/painter.h"

namespace tovin {

struct RibbonStyle {
  float startWidth = 1;
  float endWidth = 1;
  // The length that one copy of the picture covers; 0 stretches a single copy over the whole path.
  float tileLength = 0;
  // Added to the texture coordinates, whose x runs along the path.
  Vec2 offset;
  Colour colour;
  bool roundEnds = false;
  // The width of the fading rim that smooths each side: one pixel.
  float fringe = 0;
};

struct RibbonMesh {
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;
};

// Corners are round on the outside and meet in a point on the inside.
RibbonMesh BuildRibbon(std::span<const Vec2> path, const RibbonStyle& style);

}  // namespace tovin
