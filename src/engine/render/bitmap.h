#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"

namespace tovin {

// One pixel, not premultiplied.
struct Rgba {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static constexpr uint8_t Byte(float channel) {
    return channel > 0 ? channel < 1 ? static_cast<uint8_t>(channel * 255 + 0.5f) : 255 : 0;
  }
  static constexpr Rgba Of(Colour c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }
  constexpr Colour ToColour() const { return Colour::Bytes(r, g, b, a); }
  // Undoes the multiplying by alpha of a pixel that comes from a renderer.
  Rgba Unpremultiplied() const;
  constexpr bool operator==(const Rgba&) const = default;
};

// A picture in memory: exact bytes, row 0 at the bottom.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Rgba fill = {});

  // Read PNG or JPG. What cannot be read is logged under `name` or `path` and gives nothing.
  static std::optional<Bitmap> Decode(std::string_view bytes, std::string_view name);
  static std::optional<Bitmap> Load(const std::string& path);
  // The bytes of a file; empty for an empty bitmap. JPG has no alpha, so the picture is laid on white.
  std::string EncodePng() const;
  std::string EncodeJpg(int quality = 75) const;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // (x, y) must be inside.
  Rgba& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[y * width_ + x]; }
  // Row after row. Do not resize it.
  std::vector<Rgba>& Pixels() { return pixels_; }
  const std::vector<Rgba>& Pixels() const { return pixels_; }

  // Copies `other` in with its bottom left corner at (x, y), leaving out what falls outside.
  void Paste(const Bitmap& other, int x, int y);
  // What lies outside this bitmap comes out clear.
  Bitmap Cropped(int x, int y, int width, int height) const;
  bool operator==(const Bitmap&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba> pixels_;
};

}  // namespace tovin
