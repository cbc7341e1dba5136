/*
 * Builds smooth-edged shapes from small pictures and uncovers them bit by bit. Hard masks are
 * blurred before they are enlarged, while pictures with smooth edges are only enlarged. Enlarging
 * interpolates and then steepens the slope around half coverage, so an edge keeps its place but
 * gets narrow. Reveal copies such a shape through a round brush and never lowers a pixel.
 */
#include "tracing/classic/board/coverage.h"

#include <algorithm>

#include "tracing/classic/rules/stroke_mask.h"

namespace tovin {
namespace {

// An edge that has been through Soften twice each way rises over this many pixels.
constexpr float kSoftEdge = 5;

// The mean of each five bytes that lie `step` apart.
void Soften(std::vector<uint8_t>& bytes, int step) {
  // The means are taken from a copy, or each would build on bytes already softened. Next to a hard
  // edge, 0 0 0 255 255 gives 102.
  const std::vector<uint8_t> before = bytes;
  const uint8_t* from = before.data();
  uint8_t* to = bytes.data();
  for (int at = 2 * step, end = std::ssize(bytes) - 2 * step; at < end; ++at) {
    to[at] = (from[at - 2 * step] + from[at - step] + from[at] + from[at + step] + from[at + 2 * step]) / 5;
  }
}

// Where one pixel of an enlargement falls among those of its source.
struct Sample {
  int first, second;
  float share;
};

std::vector<Sample> Samples(int sourceCount, int count) {
  std::vector<Sample> samples;
  for (int index = 0; index < count; ++index) {
    // Pixels are matched by their centres. Enlarging 2 to 4 gives -0.25, 0.25, 0.75 and 1.25, and
    // the clamp turns the outer two into 0 and 1.
    const float at = std::clamp((index + 0.5f) * sourceCount / count - 0.5f, 0.f, sourceCount - 1.f);
    const int first = at;
    samples.push_back({first, std::min(first + 1, sourceCount - 1), at - first});
  }
  return samples;
}

// Enlarges a shape whose edge rises over `edge` pixels, and steepens that to one pixel of the result.
Coverage Enlarged(const Coverage& soft, float edge, float density) {
  Coverage shape(std::lround(soft.width * density), std::lround(soft.height * density));
  const std::vector<Sample> columns = Samples(soft.width, shape.width);
  const std::vector<Sample> rows = Samples(soft.height, shape.height);
  // An edge over 5 source pixels covers 10 at density 2, so a slope 10 times as steep brings it
  // down to one.
  const float steepness = edge * density;
  for (int y = 0; y < shape.height; ++y) {
    const uint8_t* lower = soft.Row(rows[y].first);
    const uint8_t* upper = soft.Row(rows[y].second);
    uint8_t* out = shape.Row(y);
    for (const auto [left, right, share] : columns) {
      // Together the comparisons say that all four pixels are equal; wholly empty or full ones are
      // copied without interpolating.
      if (lower[left] == upper[right] && lower[right] == upper[left] && lower[left] == lower[right] &&
          (lower[left] == 0 || lower[left] == 255)) {
        *out++ = lower[left];
        continue;
      }
      const float value = Lerp(Lerp<float>(lower[left], lower[right], share),
                               Lerp<float>(upper[left], upper[right], share), rows[y].share);
      *out++ = Rgba::Byte((value / 255 - 0.5f) * steepness + 0.5f);
    }
  }
  return shape;
}

Coverage Smoothed(Coverage hard, float density) {
  // Rows lie one after another, so a step of 1 softens sideways and a step of the width softens up
  // and down.
  for (const int step : {1, 1, hard.width, hard.width}) Soften(hard.bytes, step);
  return Enlarged(hard, kSoftEdge, density);
}

Coverage AlphaOf(const Bitmap& picture) {
  Coverage alpha(picture.Width(), picture.Height());
  std::ranges::transform(picture.Pixels(), alpha.bytes.begin(), &Rgba::a);
  return alpha;
}

}  // namespace

Coverage Coverage::OfStrokes(const StrokeMask& mask, int upToStroke, float density) {
  Coverage soft(mask.width, mask.height);
  std::ranges::transform(mask.owners, soft.bytes.begin(), [upToStroke](int owner) {
    return owner != StrokeMask::kNoStroke && owner <= upToStroke ? 255 : 0;
  });
  return Smoothed(std::move(soft), density);
}

Coverage Coverage::OfPicture(const Bitmap& picture, float density) {
  return Enlarged(AlphaOf(picture), 1, density);
}

Coverage Coverage::OfMask(const Bitmap& mask, float density) { return Smoothed(AlphaOf(mask), density); }

Coverage Coverage::Scaled(float density) const {
  // At density 0.5 the edge counts as 2 pixels, which makes the steepness 1 and leaves shrunken
  // edges unsharpened.
  return Enlarged(*this, std::max(1.f, 1 / density), density);
}

void Coverage::Reveal(const Coverage& shape, Vec2 centre, float radius) {
  // The brush fades over one pixel: with radius 10 it is full within 9.5, half at 10 and gone at
  // 10.5.
  const float outer = radius + 0.5f;
  const float inner = radius - 0.5f;
  for (int y = std::max<int>(0, centre.y - outer); y < std::min<int>(height, centre.y + outer + 1); ++y) {
    const float up = y + 0.5f - centre.y;
    const float reach = std::sqrt(std::max(0.f, outer * outer - up * up));
    const uint8_t* from = shape.Row(y);
    uint8_t* to = Row(y);
    for (int x = std::max<int>(0, centre.x - reach), end = std::min<int>(width, centre.x + reach + 1);
         x < end; ++x) {
      // Nothing can be added where the shape's own level is already reached, which spares the root
      // for areas painted before.
      if (to[x] >= from[x]) continue;
      const float across = x + 0.5f - centre.x;
      const float squared = across * across + up * up;
      const uint8_t brush = squared < inner * inner ? 255 : Rgba::Byte(outer - std::sqrt(squared));
      to[x] = std::max(to[x], std::min(brush, from[x]));
    }
  }
}

}  // namespace tovin
