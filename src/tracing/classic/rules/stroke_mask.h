#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bitmap.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {

// Which stroke each pixel of a letter's mask belongs to.
struct StrokeMask {
  static constexpr int kNoStroke = 0;

  int width = 0;
  int height = 0;
  std::vector<uint8_t> owners;  // Stroke numbers, row after row from the bottom.
  Rgba BaseColor;               // The first stroke's.

  // The pixel under the first stroke's start gives the colour; each later stroke is one step less red.
  static StrokeMask Read(const Bitmap& mask, const LetterLayout& layout);

  // The colour of that stroke's pixels.
  Rgba KeyOf(int stroke) const;
  // At a point of the layout.
  int OwnerAt(Vec2 point) const;
};

}  // namespace tovin
