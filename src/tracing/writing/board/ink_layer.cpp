/*
 * Keeps one colour's paint as coverage from 0 to 255 and brings it to a saved picture or to the
 * display. Each stamp goes to the fixed sheet and, once the layer has been shown, to a second copy
 * at display size. Apply widens a range of stale rows, and Shown sends just those rows to the
 * texture.
 */
#include "tracing/writing/board/ink_layer.h"

#include <algorithm>

namespace tovin {
namespace {

struct Span {
  int first, end;
};

// The end is exclusive and both are cut to the sheet: 10 to 20 with a reach of 3.5 gives 6 to 24.
Span PixelsAround(float a, float b, float reach, int count) {
  return {std::max<int>(0, std::min(a, b) - reach), std::min<int>(count, std::max(a, b) + reach + 1)};
}

// Sweeps a round brush along the stamp, and gives the rows that it passed over.
Span Sweep(Coverage& ink, const Stamp& stamp, float radius, bool erases) {
  const Vec2 from = stamp.from * ink.width;
  const Vec2 to = stamp.to * ink.width;
  const Vec2 way = to - from;
  // Scaled so that its dot product with an offset is the share of the way covered. A dot has no
  // length to divide by, so it keeps zero.
  const Vec2 progress = from == to ? Vec2() : way / Dot(way, way);
  // The extra half pixel softens the rim: a pixel centre exactly at the radius gets half cover.
  const float reach = radius * ink.width + 0.5f;
  const Span columns = PixelsAround(from.x, to.x, reach, ink.width);
  const Span rows = PixelsAround(from.y, to.y, reach, ink.height);
  const uint8_t finished = erases ? 0 : 255;
  for (int y = rows.first; y < rows.end; ++y) {
    uint8_t* row = ink.Row(y);
    for (int x = columns.first; x < columns.end; ++x) {
      if (row[x] == finished) continue;
      const Vec2 offset = Vec2(x + 0.5f, y + 0.5f) - from;
      const uint8_t brush = Rgba::Byte(reach - Distance(offset, way * Clamp01(Dot(offset, progress))));
      // Taking the larger or smaller value, not a sum, keeps overlapping stamps from building up
      // at their edges.
      row[x] = erases ? std::min<uint8_t>(row[x], 255 - brush) : std::max(row[x], brush);
    }
  }
  return rows;
}

}  // namespace

void InkLayer::Apply(const Stamp& stamp, float radius, bool erases) {
  Sweep(sheet_, stamp, radius, erases);
  if (!texture_) return;
  const Span rows = Sweep(shown_, stamp, radius, erases);
  staleFirst_ = std::min(staleFirst_, rows.first);
  staleEnd_ = std::max(staleEnd_, rows.end);
}

void InkLayer::PaintOver(Bitmap& picture) const {
  for (size_t at = 0; at < sheet_.bytes.size(); ++at) {
    const float cover = colour.a * sheet_.bytes[at] / 255;
    // Also avoids dividing nothing by nothing below, where the picture is clear too.
    if (cover == 0) continue;
    const Colour below = picture.Pixels()[at].ToColour();
    const float alpha = cover + below.a * (1 - cover);
    const float share = cover / alpha;
    picture.Pixels()[at] = Rgba::Of({Lerp(below.r, colour.r, share), Lerp(below.g, colour.g, share),
                                     Lerp(below.b, colour.b, share), alpha});
  }
}

const Texture& InkLayer::Shown(int side) {
  if (side != shown_.width) {
    shown_ = sheet_.Scaled(static_cast<float>(side) / kSheetSize);
    texture_ = Texture::AlphaOnly(side, side);
    staleFirst_ = 0;
    staleEnd_ = side;
  }
  if (staleFirst_ < staleEnd_)
    texture_.WriteAlpha(0, staleFirst_, side, staleEnd_ - staleFirst_, shown_.Row(staleFirst_));
  // An empty range, which the next stamp's rows replace through min and max.
  staleFirst_ = side;
  staleEnd_ = 0;
  return texture_;
}

}  // namespace tovin
