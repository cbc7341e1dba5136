#pragma once

#include "engine/core/colour.h"
#include "engine/render/texture.h"
#include "tracing/classic/board/coverage.h"

namespace tovin {

// One move of the brush, in fractions of the board. A dot has both ends in one place.
struct Stamp {
  Vec2 from;
  Vec2 to;
};

// The paint of one colour on a square board. It is kept twice: on the sheet that is saved, and at the size it
// is shown, so that its edges are clean on any display.
class InkLayer {
 public:
  static constexpr int kSheetSize = 500;

  explicit InkLayer(Colour ink) : colour(ink) {}

  Colour colour;

  // `radius` is a fraction of the board too.
  void Apply(const Stamp& stamp, float radius, bool erases);
  // Lays the paint over a picture of the sheet's size.
  void PaintOver(Bitmap& picture) const;
  // White, and `side` pixels across.
  const Texture& Shown(int side);

 private:
  Coverage sheet_{kSheetSize, kSheetSize};
  Coverage shown_;  // Empty until it is drawn.
  Texture texture_;
  // The rows of `shown_` that the texture has not had yet.
  int staleFirst_ = 0;
  int staleEnd_ = 0;
};

}  // namespace tovin
