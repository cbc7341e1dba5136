#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/render/backend/draw_pass.h"
#include "engine/render/backend/sprite_data.h"

namespace tovin {

// A picture as it lies in a texture.
struct Painter::Source {
  // Null for flat colour.
  const std::shared_ptr<TextureData>* texture = nullptr;
  // Null unless it is a rasterised drawing.
  const Raster* raster = nullptr;
  bool repeats = false;
  bool smoothEdges = true;

  Vec2 InTexture(Vec2 uv) const { return raster ? raster->place.At(uv) : uv; }
};

namespace {

constexpr float kTiny = 1e-4f;
constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Blending or filtering is skipped, in a batch of its own, only where that saves more than the batch costs.
constexpr float kLeastSparedArea = 200 * 200;
// How far from a whole texel, in texels, a pixel's centre may fall for filtering to change nothing visible.
constexpr float kTexelSlack = 1.f / 512;

// One axis of a quad: where it starts and ends, in its own space and in the picture.
struct Extent {
  float from, to, uvFrom, uvTo;

  Extent(float start, float size, float uvStart, float uvSize)
      : from(start), to(start + size), uvFrom(uvStart), uvTo(uvStart + uvSize) {
    if (uvSize >= 0) return;
    std::swap(from, to);
    std::swap(uvFrom, uvTo);
  }

  bool StartsAtEdge() const { return uvFrom < kTiny; }
  bool EndsAtEdge() const { return uvTo > 1 - kTiny; }

  // Shows from `low` to `high` of the picture instead, without moving it.
  void Show(float low, float high) {
    if (uvTo == uvFrom) return;
    const float perUv = (to - from) / (uvTo - uvFrom);
    to = from + (high - uvFrom) * perUv;
    from += (low - uvFrom) * perUv;
    uvFrom = low;
    uvTo = high;
  }

  // Leaves out what is clear. With a margin, either takes it in to fade the edge or keeps off it.
  bool Fit(float inkedFrom, float inkedSize, float margin, bool soft) {
    const float reach = soft ? margin : 0;
    const float low = std::max(uvFrom - (StartsAtEdge() ? reach : 0), inkedFrom);
    const float high = std::min(uvTo + (EndsAtEdge() ? reach : 0), inkedFrom + inkedSize);
    if (low > high || inkedSize == 0) return false;
    Show(low, high);
    if (soft) return true;
    uvFrom = std::max(uvFrom, margin / 2);
    uvTo = std::min(uvTo, 1 - margin / 2);
    return true;
  }
};

bool IsUpright(const Matrix& m) {
  return std::abs(m.xAxis.y) + std::abs(m.yAxis.x) < kTiny * m.xAxis.Length();
}

bool NearlyWhole(float value) { return std::abs(value - std::round(value)) < kTexelSlack; }

// Whether the quad from `pixelFrom` to `pixelTo` shows the texels from `texelFrom` to `texelTo` one to one,
// every pixel's centre on a texel's centre.
bool OnWholeTexels(Vec2 pixelFrom, Vec2 pixelTo, Vec2 texelFrom, Vec2 texelTo) {
  const Vec2 stretch = (texelTo - texelFrom) - (pixelTo - pixelFrom);
  const Vec2 shift = texelFrom - pixelFrom;
  return std::abs(stretch.x) < kTexelSlack && std::abs(stretch.y) < kTexelSlack && NearlyWhole(shift.x) &&
         NearlyWhole(shift.y);
}

Vec2 AxisLengths(const Matrix& m) { return {m.xAxis.Length(), m.yAxis.Length()}; }

Vec2 Abs(Vec2 v) { return {std::abs(v.x), std::abs(v.y)}; }

bool Shows(const DrawPass& pass, const Matrix& toPixels, const Rect& rect) {
  const Vec2 reach = (Abs(toPixels.xAxis * rect.size.x) + Abs(toPixels.yAxis * rect.size.y)) / 2;
  return toPixels.Determinant() * rect.size.x * rect.size.y != 0 &&
         Rect{toPixels.Point(rect.Centre()) - reach, reach * 2}.Overlaps(pass.clip.box);
}

void AddQuadIndices(DrawPass& pass, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  pass.indices.insert(pass.indices.end(), {a, b, c, a, c, d});
}

// What `colour` gives drawn flat where a picture of the premultiplied `texel` would have been.
Colour Through(Colour colour, Rgba texel) {
  const float alpha = texel.a / 255.f;
  return {colour.r * texel.r / texel.a, colour.g * texel.g / texel.a, colour.b * texel.b / texel.a,
          colour.a * alpha};
}

// Where the three slices of one axis begin and end, in the rectangle and in the picture.
struct Slices {
  Slices(float start, float size, float nativeSize, float low, float high, float scale)
      : at{start, start + std::copysign(low * scale, size), start + size - std::copysign(high * scale, size),
           start + size},
        uv{0, low / nativeSize, 1 - high / nativeSize, 1} {}

  std::array<float, 4> at;
  std::array<float, 4> uv;
};

}  // namespace

Painter::Painter(DrawPass& pass, const Matrix& worldToPixels)
    : pass_(pass), worldToPixels_(worldToPixels), toPixels_(worldToPixels) {}

void Painter::SetTransform(const Matrix& localToWorld) {
  localToWorld_ = localToWorld;
  toPixels_ = worldToPixels_ * localToWorld;
}

float Painter::PixelsPerUnit() const { return std::max(toPixels_.xAxis.Length(), toPixels_.yAxis.Length()); }

void Painter::Fill(const Rect& rect, Colour colour) { Draw(Sprite(), rect, colour); }

void Painter::Draw(const Sprite& sprite, const Rect& rect, Colour colour, const Rect& uv) {
  if (!Shows(pass_, toPixels_, rect)) return;
  Quad(SourceFor(sprite, AxisLengths(toPixels_) * rect.size / uv.size, false), toPixels_, rect, uv, colour);
}

void Painter::Draw(const Sprite& sprite, const Matrix& place, Colour colour) {
  const Matrix toPixels = toPixels_ * place;
  const Rect rect = sprite.Bounds();
  if (!Shows(pass_, toPixels, rect)) return;
  Quad(SourceFor(sprite, AxisLengths(toPixels) * rect.size, false), toPixels, rect, kWholePicture, colour);
}

void Painter::DrawRepeating(const Sprite& sprite, const Rect& rect, Colour colour, const Rect& uv) {
  if (!Shows(pass_, toPixels_, rect)) return;
  Quad(SourceFor(sprite, AxisLengths(toPixels_) * rect.size / uv.size, true), toPixels_, rect, uv, colour);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect& rect, Colour colour, float borderScale) {
  const Border border = sprite.NineSlice();
  if (border == Border{}) return Draw(sprite, rect, colour);
  if (!Shows(pass_, toPixels_, rect)) return;
  // One scale for both axes keeps round corners round.
  const Vec2 room = Abs(rect.size) / Vec2(border.left + border.right, border.bottom + border.top);
  const float scale = std::min({borderScale, room.x, room.y});
  const Vec2 native = sprite.Size();
  const Slices x(rect.min.x, rect.size.x, native.x, border.left, border.right, scale);
  const Slices y(rect.min.y, rect.size.y, native.y, border.bottom, border.top, scale);
  const Source source = SourceFor(sprite, AxisLengths(toPixels_) * native * scale, false);
  // A large middle of one colour is drawn flat, which costs a software renderer far less than a picture.
  const std::optional<Rgba> middle =
      source.raster && !grey && !silhouette ? source.raster->middleColour : std::nullopt;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Vec2 from(x.at[column], y.at[row]), to(x.at[column + 1], y.at[row + 1]);
      const Vec2 uvFrom(x.uv[column], y.uv[row]), uvTo(x.uv[column + 1], y.uv[row + 1]);
      if (from.x == to.x || from.y == to.y) continue;
      const float pixels = std::abs(toPixels_.Determinant() * (to - from).x * (to - from).y);
      if (row == 1 && column == 1 && middle && pixels > kLeastSparedArea) {
        if (middle->a > 0)
          Quad({}, toPixels_, {from, to - from}, {uvFrom, uvTo - uvFrom}, Through(colour, *middle));
        continue;
      }
      Quad(source, toPixels_, {from, to - from}, {uvFrom, uvTo - uvFrom}, colour);
    }
  }
}

void Painter::Draw(const Texture& texture, const Rect& rect, Colour colour, const Rect& uv) {
  if (!texture || !Shows(pass_, toPixels_, rect)) return;
  Quad({.texture = &texture.Data(), .smoothEdges = false}, toPixels_, rect, uv, colour);
}

void Painter::Mesh(const Sprite& sprite, Vec2 shownSize, std::span<const Vertex> vertices,
                   std::span<const uint16_t> indices, bool repeats) {
  if (indices.empty()) return;
  Triangles(SourceFor(sprite, shownSize * PixelsPerUnit(), repeats), vertices, indices);
}

void Painter::Mesh(const Texture& texture, std::span<const Vertex> vertices,
                   std::span<const uint16_t> indices) {
  if (!indices.empty()) Triangles({.texture = texture ? &texture.Data() : nullptr}, vertices, indices);
}

Painter::Source Painter::SourceFor(const Sprite& sprite, Vec2 pixels, bool repeats) const {
  SpriteData* data = sprite.Data();
  if (!data) return {};
  if (!data->vector) return {.texture = &data->texture.Data(), .repeats = repeats};
  const Raster& raster = RasterCache::Shared().Get(data->vector, Abs(pixels), repeats);
  return {.texture = &raster.page.lock()->texture, .raster = &raster, .repeats = repeats};
}

void Painter::Quad(const Source& source, const Matrix& toPixels, Rect rect, Rect uv, Colour colour) {
  const bool upright = IsUpright(toPixels);
  const Raster* raster = source.raster;
  const bool hasMargin = raster && raster->hasMargin;
  Extent x(rect.min.x, rect.size.x, uv.min.x, uv.size.x), y(rect.min.y, rect.size.y, uv.min.y, uv.size.y);
  if (raster && !source.repeats) {
    const Vec2 margin = hasMargin ? Vec2(1, 1) / raster->pixels : Vec2();
    const bool soft = !upright || !raster->solidEdge;
    if (!x.Fit(raster->inked.min.x, raster->inked.size.x, margin.x, soft)) return;
    if (!y.Fit(raster->inked.min.y, raster->inked.size.y, margin.y, soft)) return;
  }
  rect = {{x.from, y.from}, {x.to - x.from, y.to - y.from}};
  uv = {{x.uvFrom, y.uvFrom}, {x.uvTo - x.uvFrom, y.uvTo - y.uvFrom}};

  const uint32_t packed = Pack(colour);
  const bool large = std::abs(toPixels.Determinant() * rect.size.x * rect.size.y) > kLeastSparedArea;
  const bool opaque = upright && large && packed >> 24 == 255 && pass_.clip.sheet < 0 &&
                      (!source.texture || (raster && raster->opaque));
  if (opaque && pass_.clip.box == pass_.area) {
    // Nothing behind a backdrop that fills the view need be drawn.
    const Rect covered = toPixels.Bounds(rect).Grown({0.25f, 0.25f});
    if (covered.Contains(pass_.area.min) && covered.Contains(pass_.area.Max())) pass_.Clear();
  }
  // Filtering costs a software renderer most of a textured pixel, and here it would change nothing, tiled
  // or not.
  const TextureData* texture = source.texture ? source.texture->get() : nullptr;
  const Vec2 texels = texture ? Vec2(texture->width, texture->height) : Vec2();
  const bool texelExact =
      upright && large && raster &&
      OnWholeTexels(toPixels.Point(rect.min), toPixels.Point(rect.Max()), source.InTexture(uv.min) * texels,
                    source.InTexture(uv.Max()) * texels);
  const uint32_t first = Begin(source, opaque, texelExact);
  const auto add = [&](const Rect& part, uint32_t vertexColour) {
    for (Vec2 corner : kCorners) {
      const Vec2 at = part.At(corner);
      pass_.vertices.push_back({toPixels.Point(rect.At(at)), source.InTexture(uv.At(at)), vertexColour});
    }
  };
  AddQuadIndices(pass_, first, first + 1, first + 2, first + 3);
  if (upright || hasMargin || !source.smoothEdges) return add(kWholePicture, packed);

  // A fringe one pixel wide fades out each side that is an edge of the picture.
  const Vec2 pixels = AxisLengths(toPixels) * Abs(rect.size);
  const Vec2 half(0.5f / std::max(pixels.x, 1.f), 0.5f / std::max(pixels.y, 1.f));
  const Vec2 low = half * Vec2(source.repeats || x.StartsAtEdge(), source.repeats || y.StartsAtEdge());
  const Vec2 high = half * Vec2(source.repeats || x.EndsAtEdge(), source.repeats || y.EndsAtEdge());
  add({low, Vec2(1, 1) - low - high}, packed);
  add({-low, Vec2(1, 1) + low + high}, 0);
  for (uint32_t side = 0; side < 4; ++side) {
    const uint32_t next = (side + 1) % 4;
    AddQuadIndices(pass_, first + side, first + next, first + 4 + next, first + 4 + side);
  }
}

void Painter::Triangles(const Source& source, std::span<const Vertex> vertices,
                        std::span<const uint16_t> indices) {
  const uint32_t first = Begin(source, false);
  for (const Vertex& vertex : vertices) {
    pass_.vertices.push_back(
        {toPixels_.Point(vertex.position), source.InTexture(vertex.uv), Pack(vertex.colour)});
  }
  for (uint16_t index : indices) pass_.indices.push_back(first + index);
}

uint32_t Painter::Begin(const Source& source, bool opaque, bool texelExact) {
  TextureData* texture = source.texture ? source.texture->get() : nullptr;
  const Shading shading = !texture     ? (faded ? Shading::FadedFlat : Shading::Flat)
                          : silhouette ? Shading::Silhouette
                          : grey       ? Shading::Grey
                          : faded      ? Shading::FadedTextured
                                       : Shading::Textured;
  const bool repeats = texture && (source.repeats || texture->repeats);
  const DrawBatch* last = pass_.batches.empty() ? nullptr : &pass_.batches.back();
  if (!last || last->texture.get() != texture || last->shading != shading || last->repeats != repeats ||
      last->opaque != opaque || last->texelExact != texelExact || last->clip != pass_.clip) {
    pass_.batches.push_back({texture ? *source.texture : nullptr, shading, repeats, opaque, texelExact,
                             pass_.clip, static_cast<uint32_t>(pass_.indices.size())});
  }
  return static_cast<uint32_t>(pass_.vertices.size());
}

uint32_t Painter::Pack(Colour colour) const {
  colour = silhouette ? tint : colour * tint;
  if (grey) colour.r = colour.g = colour.b = 0.299f * colour.r + 0.587f * colour.g + 0.114f * colour.b;
  const float alpha = Clamp01(colour.a);
  return std::bit_cast<uint32_t>(Rgba::Of((colour * alpha).WithAlpha(alpha)));
}

}  // namespace tovin
