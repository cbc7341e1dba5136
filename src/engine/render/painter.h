#pragma once

#include <cstdint>
#include <span>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"

namespace tovin {

class Sprite;
class Texture;
class DrawPass;

// Texture coordinates run from (0, 0) at a picture's bottom left to (1, 1) at its top right.
inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

struct Vertex {
  Vec2 position;
  Vec2 uv;
  Colour colour;
};

// What a Graphic draws with. It arrives set to the local space of the graphic's object, with the fading,
// greying and masks that apply to it; whatever the graphic changes ends with its Draw. Calls that use the
// same texture (small sprites share one) become one batch.
class Painter {
 public:
  // Multiplies every colour. It does NOT include the graphic's own colour: pass that to each call.
  Colour tint;
  bool grey = false;
  // Washes everything toward paper, keeping it opaque.
  bool faded = false;
  // Draws only the shape of everything, in `tint`.
  bool silhouette = false;

  Painter(DrawPass& pass, const Matrix& worldToPixels);

  // From the space of later calls to world space; Matrix() draws in world space.
  void SetTransform(const Matrix& localToWorld);
  const Matrix& Transform() const { return localToWorld_; }
  // How many pixels one local unit covers, along the axis on which it covers more.
  float PixelsPerUnit() const;

  // Quads. Turned ones get smooth edges. An empty sprite draws a flat rectangle.
  void Fill(const Rect& rect, Colour colour);
  void Draw(const Sprite& sprite, const Rect& rect, Colour colour = {}, const Rect& uv = kWholePicture);
  // The sprite's Bounds() as placed by `place`: for the limbs of a rig and for particles.
  void Draw(const Sprite& sprite, const Matrix& place, Colour colour = {});
  // `uv` may reach beyond 0..1, where the picture repeats.
  void DrawRepeating(const Sprite& sprite, const Rect& rect, Colour colour, const Rect& uv);
  // The corners are `borderScale` times their native size, or less if they would not fit.
  void DrawSliced(const Sprite& sprite, const Rect& rect, Colour colour, float borderScale = 1);
  // Edges are not smoothed: meant for glyphs, which have a clear margin.
  void Draw(const Texture& texture, const Rect& rect, Colour colour, const Rect& uv = kWholePicture);

  // Triangles, three indices each, either way round. `shownSize` is about how large one whole copy of the
  // sprite appears in local units, which decides how finely it is rasterised. Unless it `repeats`, texture
  // coordinates must stay within 0..1. An empty sprite or texture gives flat colours.
  void Mesh(const Sprite& sprite, Vec2 shownSize, std::span<const Vertex> vertices,
            std::span<const uint16_t> indices, bool repeats = false);
  void Mesh(const Texture& texture, std::span<const Vertex> vertices, std::span<const uint16_t> indices);

 private:
  struct Source;

  Source SourceFor(const Sprite& sprite, Vec2 pixels, bool repeats) const;
  void Quad(const Source& source, const Matrix& toPixels, Rect rect, Rect uv, Colour colour);
  void Triangles(const Source& source, std::span<const Vertex> vertices, std::span<const uint16_t> indices);
  uint32_t Begin(const Source& source, bool opaque, bool texelExact = false);
  uint32_t Pack(Colour colour) const;

  DrawPass& pass_;
  Matrix worldToPixels_;
  Matrix localToWorld_;
  Matrix toPixels_;
};

}  // namespace tovin
