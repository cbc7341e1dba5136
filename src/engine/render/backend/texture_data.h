#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace tovin {

// What stands behind a Texture: the pixels that wait for upload, and the card's copy once there is one.
struct TextureData {
  // Pictures are kept on the card blue first (GL_BGRA_EXT, which GLES 3 has by EXT_texture_format_BGRA8888):
  // the software driver draws an upright picture from those by a way much faster than its general one, and
  // from red first ones never.
  static constexpr unsigned kCardOrder = 0x80E1;

  // Bytes for a part of the texture: coverage, or premultiplied red first, put in the card's order as they
  // go up.
  struct Patch {
    int x, y, width, height;
    std::vector<uint8_t> bytes;
  };

  TextureData() = default;
  TextureData(const TextureData&) = delete;
  ~TextureData();

  // A new number, never given before, for new content: so that a texture met again at the same address,
  // or changed in place, does not pass for what was drawn last frame.
  static uint64_t NextStamp();
  void Touch() { stamp = NextStamp(); }

  // Brings the card's copy up to date and binds it to the active unit. `texelExact` reads whole texels.
  void Bind(bool repeating, bool texelExact = false);
  // Frees the copies of textures that have died. Needs the context, which a destructor cannot count on.
  static void FreeDead();

  int width = 0;
  int height = 0;
  bool alphaOnly = false;
  Filter filter = Filter::Bilinear;
  bool repeats = false;
  // Empty for a texture that is only ever patched.
  Bitmap pixels;
  bool pixelsChanged = false;
  std::vector<Patch> patches;
  uint64_t stamp = NextStamp();

 private:
  void Create();
  void UploadPixels();

  unsigned handle_ = 0;
  int appliedSampling_ = -1;
};

}  // namespace tovin
