#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/geometry.h"
#include "engine/render/bitmap.h"

namespace tovin {

struct TextureData;

// Mipmapped is for pictures that never change and may be shown much smaller than they are.
enum class Filter { Bilinear, Point, Mipmapped };

// A shared handle to pixels that can be drawn. Nothing touches the graphics card until they are.
//   Texture paper(Bitmap(512, 512));
//   image->sprite = Sprite(paper, "paper");
//   paper.Edit().At(3, 4) = Rgba::Of(palette::kCoral);  // Shows in the next frame.
class Texture {
 public:
  Texture() = default;
  explicit Texture(Bitmap pixels, Filter filter = Filter::Bilinear, bool repeats = false);
  // One byte a pixel, all 0 at first, drawn as white of that opacity. For glyphs.
  static Texture AlphaOnly(int width, int height);

  explicit operator bool() const { return data_ != nullptr; }
  bool operator==(const Texture&) const = default;
  Vec2 Size() const;

  const Bitmap& Pixels() const;
  // Marks the texture for one upload before it is next drawn, so ask again for each frame's changes.
  Bitmap& Edit();
  // For alpha-only textures: `coverage` is height rows of width bytes, bottom row first.
  void WriteAlpha(int x, int y, int width, int height, const uint8_t* coverage);
  void SetFilter(Filter filter);

  // For the renderer.
  const std::shared_ptr<TextureData>& Data() const { return data_; }

 private:
  std::shared_ptr<TextureData> data_;
};

}  // namespace tovin
