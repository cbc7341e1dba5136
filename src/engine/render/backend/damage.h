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
// clip and what the mask sheet holds there. A tile whose hash differs is damaged.
//
// It also keeps account of the backdrop: a picture the size of the target that holds, in each tile, what
// the first batches drew there, the hash of those batches saying which. Where what moves is drawn over
// layers that did not change, the backdrop's copy of them is drawn in their place.
class DamageTracker {
 public:
  static constexpr int kTilePixels = 16;

  // The whole-pixel rectangles, apart from each other, that have to be drawn again for this frame. After
  // Forget, or when the size or the background changes, that is the whole target.
  std::vector<Rect> Find(std::span<const DrawPass> sheets, const DrawPass& main, Vec2 size,
                         Colour background);
  // How each of `rects`, as the last Find gave them, is drawn: from the first batch of the main pass that
  // the backdrop does not hold in all its tiles, and into the backdrop up to the lowest batch that changed
  // in any of them of late, where the backdrop holds less. In batches of the main pass.
  std::vector<DamageRect> Plan(std::span<const Rect> rects);
  // The picture that the last frame left can no longer be trusted, nor the backdrop.
  void Forget() { known_ = false; }

  // For the test that holds both ways of drawing to the same pictures: leaves out every other damaged tile.
  bool dropTiles = false;

 private:
  // Where a batch first touched a tile, and the tile's hash before it.
  struct Mark {
    uint32_t batch;
    // The tile's next mark, or kNoMark.
    uint32_t next;
    uint64_t before;
  };
  // The marks of a frame, in the order made; and for each tile, its first and last.
  struct Marks {
    std::vector<Mark> all;
    std::vector<uint32_t> first;
    std::vector<uint32_t> last;
  };

  // For a tile, how many of its marks stood beneath the lowest change of late, and in which frame.
  struct Lately {
    uint32_t marks;
    uint32_t frame;
  };

  void HashPass(const DrawPass& pass, int index, std::vector<uint64_t>& tiles, Marks* marks);
  std::vector<Rect> Merge(const std::vector<bool>& damaged, size_t mostBoxes) const;

  int columns_ = 0;
  int rows_ = 0;
  Vec2 size_;
  Rect area_;
  Colour background_;
  bool known_ = false;
  uint32_t batches_ = 0;
  std::vector<uint64_t> tiles_;
  std::vector<uint64_t> last_;
  std::vector<std::vector<uint64_t>> sheetTiles_;
  Marks marks_;
  Marks lastMarks_;
  // For each tile, the hash of what the backdrop holds there, or kNothingKept.
  std::vector<uint64_t> backdrop_;
  std::vector<Lately> lately_;
  uint32_t frame_ = 0;
};

// `pass` with only what falls within each of `rects`, from its first batch on, each batch clipped to each
// rectangle it meets, and the rectangles' batches made those of `out`. The vertices are shared, and
// triangles wholly outside are left out.
void RestrictToDamage(const DrawPass& pass, std::vector<DamageRect>& rects, DrawPass& out);

}  // namespace tovin
