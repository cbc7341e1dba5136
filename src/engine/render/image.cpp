/*
 * Lays a sprite out in its object's rectangle and passes the result to the painter. Arrange turns
 * the mode into a patch, which pairs a rectangle with a part of the picture; Draw then scrolls it,
 * cuts it to the fill and picks one painter call. A radial fill leaves early as a fan of
 * triangles. Prepare uses Arrange too, so the size it asks for follows the same layout as drawing.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// A rectangle on the object and the part of the picture that it shows.
struct Patch {
  Rect rect;
  Rect uv = kWholePicture;
};

Rect PartOf(const Rect& whole, const Rect& fractions) {
  return {whole.At(fractions.min), whole.size * fractions.size};
}

Patch Arrange(const Image& image, const Sprite& sprite) {
  const Rect rect = image.Self().LocalRect();
  const Vec2 native = sprite.Size();
  // A sprite without a size is stretched, which also keeps the divisions below away from zero.
  if (image.mode == ImageMode::Stretch || native.x <= 0 || native.y <= 0) return {rect};
  const Vec2 ratio(std::abs(rect.size.x) / native.x, std::abs(rect.size.y) / native.y);
  // A 200 by 100 rectangle with a 50 by 50 picture shows 4 by 2 tiles, or 2 by 1 at detailScale 2.
  if (image.mode == ImageMode::Tiled) return {rect, {{}, ratio / image.detailScale}};
  const auto around = [&](Vec2 share) { return Rect{(Vec2(1, 1) - share) * image.Self().pivot, share}; };
  // For a square picture in a 200 by 100 rectangle the ratio is 2 to 1 and the share (1, 0.5); a
  // centred pivot shows the middle half of its height. Fit, below, gets (0.5, 1) and narrows the
  // rectangle instead.
  if (image.mode == ImageMode::Cover) return {rect, around(ratio / std::max(ratio.x, ratio.y))};
  return {PartOf(rect, around(Vec2::All(std::min(ratio.x, ratio.y)) / ratio))};
}

Patch FilledStraight(const Patch& patch, const Image& image) {
  const float amount = image.fillAmount;
  const float start = image.fillOrigin == 0 ? 0 : 1 - amount;
  const Rect part =
      image.fill == FillMethod::Horizontal ? Rect{{start, 0}, {amount, 1}} : Rect{{0, start}, {1, amount}};
  // Both are cut by the same fractions, so the picture is uncovered rather than squeezed.
  return {PartOf(patch.rect, part), PartOf(patch.uv, part)};
}

// A fan from the centre, with a point wherever the sweep passes a corner.
void DrawSweep(Painter& painter, const Patch& patch, const Image& image, bool repeats) {
  const float start = 90.f * image.fillOrigin - 90;
  const float turn = image.fillClockwise ? -1 : 1;
  const float sweep = 360 * image.fillAmount;
  std::vector<Vertex> vertices{{patch.rect.Centre(), patch.uv.Centre(), image.colour}};
  std::vector<uint16_t> indices;
  const auto reach = [&](float swept, Colour colour) {
    const Vec2 ray = Direction(start + swept * turn);
    // Dividing by the larger component pushes the ray out to the edge of the unit square; a
    // diagonal ray lands exactly on a corner.
    const Vec2 at = Vec2(0.5f, 0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y)));
    const auto index = static_cast<uint16_t>(vertices.size());
    vertices.push_back({patch.rect.At(at), patch.uv.At(at), colour});
    // Index 0 is the centre and 1 the first rim point, so triangles begin with the second rim
    // point.
    if (index > 1) indices.insert(indices.end(), {0, static_cast<uint16_t>(index - 1), index});
  };
  reach(0, image.colour);
  // The sweep starts at the middle of a side, so corners come at 45, 135, 225 and 315 degrees. A
  // sweep of 270 passes three.
  for (float corner = 45; corner < sweep; corner += 90) reach(corner, image.colour);
  reach(sweep, image.colour);
  // A sliver that fades out smooths the moving edge.
  const float radius = patch.rect.size.Length() * painter.PixelsPerUnit() / 2;
  // About two pixels wide at the corners, and capped at a full turn so it does not run over the
  // start.
  reach(std::min(sweep + Degrees(2 / radius), 360.f), image.colour.WithAlpha(0));
  painter.Mesh(image.sprite, patch.rect.size / patch.uv.size, vertices, indices, repeats);
}

}  // namespace

TOVIN_COMPONENT(Image);

void Image::Describe(Schema& schema) {
  Graphic::Describe(schema);
  schema.Field("sprite", &Image::sprite)
      .Choice("mode", &Image::mode, {"stretch", "fit", "cover", "tiled"})
      .Field("detailScale", &Image::detailScale)
      .Field("uvOffset", &Image::uvOffset)
      .Choice("fill", &Image::fill, {"none", "horizontal", "vertical", "radial"})
      .Field("fillAmount", &Image::fillAmount)
      .Field("fillOrigin", &Image::fillOrigin)
      .Field("fillClockwise", &Image::fillClockwise)
      .Field("nativeSize", &Image::nativeSize);
}

void Image::OnCreate() {
  if (std::exchange(nativeSize, false)) SetNativeSize();
}

void Image::SetNativeSize() {
  if (!sprite) return;
  // With the anchors together, sizeDelta is the whole size and no longer an addition to the
  // parent's.
  Self().anchorMax = Self().anchorMin;
  Self().sizeDelta = sprite.Size();
}

void Image::Prepare(const Sprite& shown) const {
  const Patch patch = Arrange(*this, shown);
  if (!shown || !(std::abs(patch.uv.size.x * patch.uv.size.y) > 0)) return;
  const Camera& camera = MainCamera();
  const Matrix toPixels = camera.WorldToScreenMatrix() * Self().WorldMatrix();
  const Vec2 pixels =
      Vec2(toPixels.xAxis.Length(), toPixels.yAxis.Length()) * patch.rect.size / patch.uv.size;
  shown.Prepare(Vec2(std::abs(pixels.x), std::abs(pixels.y)) * (kReferenceSize.y / camera.PixelRect().size.y),
                mode == ImageMode::Tiled || uvOffset != Vec2(), Self().GetLife());
}

void Image::Draw(Painter& painter) {
  Patch patch = Arrange(*this, sprite);
  if (fill != FillMethod::None && fillAmount <= 0) return;
  // The negated comparison also stops NaN, which Fit yields in a rectangle without width, where
  // Arrange divides 0 by 0.
  if (!(std::abs(patch.rect.size.x * patch.rect.size.y) > 0)) return;
  const bool repeats = mode == ImageMode::Tiled || uvOffset != Vec2();
  // Whole turns are dropped: 2.25 scrolls by 0.25 and -0.25 by 0.75.
  patch.uv.min += uvOffset - Vec2(std::floor(uvOffset.x), std::floor(uvOffset.y));
  if (fill != FillMethod::None && fillAmount < 1) {
    if (fill == FillMethod::Radial) return DrawSweep(painter, patch, *this, repeats);
    patch = FilledStraight(patch, *this);
  }
  // Repeating comes first, so a scrolled picture is not nine-sliced even in Stretch mode.
  if (repeats) {
    painter.DrawRepeating(sprite, patch.rect, colour, patch.uv);
  } else if (mode == ImageMode::Stretch && sprite.NineSlice() != Border()) {
    // A partly filled bar keeps both its rounded ends.
    painter.DrawSliced(sprite, patch.rect, colour, detailScale);
  } else {
    painter.Draw(sprite, patch.rect, colour, patch.uv);
  }
}

Depiction Image::Depict() const { return sprite ? Depiction{"picture", sprite.Path()} : Depiction{}; }

}  // namespace tovin
