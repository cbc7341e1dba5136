#include "engine/render/backend/texture_data.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <span>
#include <utility>

namespace tovin {
namespace {

// Never destroyed, as textures held by other statics may die after it.
std::vector<GLuint>& DeadHandles() {
  static auto* handles = new std::vector<GLuint>;
  return *handles;
}

void ToCardOrder(std::span<uint8_t> rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) std::swap(rgba[i], rgba[i + 2]);
}

uint8_t Scaled(int channel, int alpha) { return static_cast<uint8_t>((channel * alpha + 127) / 255); }

void SetSampling(Filter filter, bool repeating) {
  const GLint magnify = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = repeating ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  filter == Filter::Mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// The next smaller level of a premultiplied picture: each pixel the mean of the 2x2 above it. Of an odd size,
// the last row or column is left out, as the smaller level is half the size rounded down.
std::vector<Rgba> Halved(const std::vector<Rgba>& above, int width, int height) {
  const int halfWidth = std::max(1, width / 2);
  const int halfHeight = std::max(1, height / 2);
  std::vector<Rgba> below(static_cast<size_t>(halfWidth) * halfHeight);
  for (int y = 0; y < halfHeight; ++y) {
    const int top = std::min(2 * y, height - 1) * width;
    const int bottom = std::min(2 * y + 1, height - 1) * width;
    for (int x = 0; x < halfWidth; ++x) {
      const int left = std::min(2 * x, width - 1);
      const int right = std::min(2 * x + 1, width - 1);
      const Rgba quad[] = {above[top + left], above[top + right], above[bottom + left],
                           above[bottom + right]};
      const auto mean = [&](uint8_t Rgba::*channel) {
        int sum = 2;  // Rounds to the nearest.
        for (const Rgba& p : quad) sum += p.*channel;
        return static_cast<uint8_t>(sum / 4);
      };
      below[static_cast<size_t>(y) * halfWidth + x] = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b),
                                                       mean(&Rgba::a)};
    }
  }
  return below;
}

}  // namespace

uint64_t TextureData::NextStamp() {
  static uint64_t last = 0;
  return ++last;
}

TextureData::~TextureData() {
  if (handle_) DeadHandles().push_back(handle_);
}

void TextureData::FreeDead() {
  glDeleteTextures(static_cast<GLsizei>(DeadHandles().size()), DeadHandles().data());
  DeadHandles().clear();
}

void TextureData::Bind(bool repeating, bool texelExact) {
  if (!handle_) Create();
  glBindTexture(GL_TEXTURE_2D, handle_);
  if (pixelsChanged) UploadPixels();
  for (Patch& patch : patches) {
    if (!alphaOnly) ToCardOrder(patch.bytes);
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height,
                    alphaOnly ? GL_RED : kCardOrder, GL_UNSIGNED_BYTE, patch.bytes.data());
  }
  patches.clear();
  const Filter applied = texelExact ? Filter::Point : filter;
  const int sampling = static_cast<int>(applied) * 2 + repeating;
  if (sampling != appliedSampling_) SetSampling(applied, repeating);
  appliedSampling_ = sampling;
}

void TextureData::Create() {
  glGenTextures(1, &handle_);
  glBindTexture(GL_TEXTURE_2D, handle_);
  if (alphaOnly) {
    const std::vector<uint8_t> clear(static_cast<size_t>(width) * height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
    for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  } else if (!pixelsChanged) {
    glTexImage2D(GL_TEXTURE_2D, 0, kCardOrder, width, height, 0, kCardOrder, GL_UNSIGNED_BYTE, nullptr);
  }
}

void TextureData::UploadPixels() {
  // Premultiplied, or filtering would bleed the colour of clear pixels into the edges; in the card's order.
  std::vector<Rgba> copy = pixels.Pixels();
  for (Rgba& p : copy) {
    p = p.a == 255 ? Rgba{p.b, p.g, p.r, p.a}
                   : Rgba{Scaled(p.b, p.a), Scaled(p.g, p.a), Scaled(p.r, p.a), p.a};
  }
  int w = pixels.Width();
  int h = pixels.Height();
  glTexImage2D(GL_TEXTURE_2D, 0, kCardOrder, w, h, 0, kCardOrder, GL_UNSIGNED_BYTE, copy.data());
  // Made here, not by glGenerateMipmap: a software driver compiles a shader for its first use, a tenth of a
  // second in the middle of play.
  for (int level = 1; filter == Filter::Mipmapped && (w > 1 || h > 1); ++level) {
    copy = Halved(copy, w, h);
    w = std::max(1, w / 2);
    h = std::max(1, h / 2);
    glTexImage2D(GL_TEXTURE_2D, level, kCardOrder, w, h, 0, kCardOrder, GL_UNSIGNED_BYTE, copy.data());
  }
  pixelsChanged = false;
}

}  // namespace tovin
