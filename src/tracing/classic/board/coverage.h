// Turns a letter's small, hard-edged pictures into shapes whose edges are clean at the size shown.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin {

class Bitmap;
struct StrokeMask;

// How much of each pixel a shape covers, from 0 to 255; row after row from the bottom.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> bytes;

  Coverage() = default;
  Coverage(int across, int up) : width(across), height(up), bytes(static_cast<size_t>(across) * up) {}

  // `density` is how many pixels of the result go to one of the source.
  static Coverage OfStrokes(const StrokeMask& mask, int upToStroke, float density);
  // Of a picture whose own edges are smooth.
  static Coverage OfPicture(const Bitmap& picture, float density);
  // Of a picture with hard edges.
  static Coverage OfMask(const Bitmap& mask, float density);

  Coverage Scaled(float density) const;

  uint8_t* Row(int y) { return &bytes[static_cast<size_t>(y) * width]; }
  const uint8_t* Row(int y) const { return &bytes[static_cast<size_t>(y) * width]; }
  // Adds the part of `shape`, which is of the same size, that lies under a round brush.
  void Reveal(const Coverage& shape, Vec2 centre, float radius);
};

}  // namespace tovin
