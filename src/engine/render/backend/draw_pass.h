#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/geometry.h"

namespace tovin {

struct TextureData;

// In pixels of the target, with a premultiplied colour.
struct PackedVertex {
  Vec2 position;
  Vec2 uv;
  uint32_t colour;
};

// The faded ones wash every colour toward paper: the look of a control that cannot be pressed.
enum class Shading { Flat, Textured, Grey, Silhouette, FadedFlat, FadedTextured };

// Where drawing may land.
struct DrawClip {
  // Whole pixels.
  Rect box;
  // The mask sheet whose coverage multiplies all that is drawn, or -1.
  int sheet = -1;

  bool operator==(const DrawClip&) const = default;
};

// Triangles that can be drawn in one call.
struct DrawBatch {
  std::shared_ptr<TextureData> texture;
  Shading shading = Shading::Flat;
  bool repeats = false;
  // Needs no blending.
  bool opaque = false;
  // Each pixel falls on the centre of a texel, where filtering gives the texel itself: it is read as such.
  bool texelExact = false;
  DrawClip clip;
  uint32_t firstIndex = 0;
};

// All that is to be drawn into one target, recorded without touching the graphics card.
class DrawPass {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }

  // All that can be drawn on.
  Rect area;
  // Applies to what is recorded next.
  DrawClip clip;
  std::vector<PackedVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawBatch> batches;
};

// A rectangle of a frame drawn by damage, and how: batches [first, end) of its pass, over the backdrop's
// picture of what lies beneath them or, if not `overBackdrop`, over the background. If `keep`, batches
// [first, middle) are drawn into the backdrop, which is then drawn in their place; if not, middle is first.
struct DamageRect {
  Rect rect;
  bool overBackdrop = false;
  bool keep = false;
  uint32_t first = 0;
  uint32_t middle = 0;
  uint32_t end = 0;
};

}  // namespace tovin
