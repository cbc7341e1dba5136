#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/colour.h"
#include "engine/render/backend/draw_pass.h"

namespace tovin {

// Finds where a frame differs from the one before it by what was recorded for it, so that no graphic has to
// say what it changed. The target is cut into square tiles; each keeps a hash of every triangle that may
// touch it, in order, with all that decides its pixels: corners, colours, texture and its content, shading,
// clip and mask sheet. A tile whose hash differs is damaged.
class DamageTracker {
 public:
  static constexpr int kTilePixels = 16;

  // The whole-pixel rectangles, apart from each other, that have to be drawn again for this frame. After
  // Forget, or when the size or the background changes, that is the whole target.
  std::vector<Rect> Find(std::span<const DrawPass> sheets, const DrawPass& main, Vec2 size,
                         Colour background);
  // The picture that the last frame left can no longer be trusted.
  void Forget() { known_ = false; }

  // For the test that holds both ways of drawing to the same pictures: leaves out every other damaged tile.
  bool dropTiles = false;

 private:
  void HashPass(const DrawPass& pass, int index);
  std::vector<Rect> Merge(const std::vector<bool>& damaged, size_t mostBoxes) const;

  int columns_ = 0;
  int rows_ = 0;
  Vec2 size_;
  Rect area_;
  Colour background_;
  bool known_ = false;
  std::vector<uint64_t> tiles_;
  std::vector<uint64_t> last_;
};

// `pass` with only what falls within `rects`, each batch clipped to each rectangle it meets. The vertices
// are shared, and triangles wholly outside are left out.
void RestrictToDamage(const DrawPass& pass, std::span<const Rect> rects, DrawPass& out);

}  // namespace tovin
