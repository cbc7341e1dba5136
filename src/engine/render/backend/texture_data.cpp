#include "engine/render/backend/texture_data.h"

#include <GLES3/gl3.h>

namespace tovin {
namespace {

// Never destroyed, as textures held by other statics may die after it.
std::vector<GLuint>& DeadHandles() {
  static auto* handles = new std::vector<GLuint>;
  return *handles;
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

}  // namespace

TextureData::~TextureData() {
  if (handle_) DeadHandles().push_back(handle_);
}

void TextureData::FreeDead() {
  glDeleteTextures(static_cast<GLsizei>(DeadHandles().size()), DeadHandles().data());
  DeadHandles().clear();
}

void TextureData::Bind(bool repeating) {
  if (!handle_) Create();
  glBindTexture(GL_TEXTURE_2D, handle_);
  if (pixelsChanged) UploadPixels();
  for (const Patch& patch : patches) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.width, patch.height,
                    alphaOnly ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, patch.bytes.data());
  }
  patches.clear();
  const int sampling = static_cast<int>(filter) * 2 + repeating;
  if (sampling != appliedSampling_) SetSampling(filter, repeating);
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
}

void TextureData::UploadPixels() {
  // Premultiplied, or filtering would bleed the colour of clear pixels into the edges.
  std::vector<Rgba> copy = pixels.Pixels();
  for (Rgba& p : copy) {
    if (p.a != 255) p = {Scaled(p.r, p.a), Scaled(p.g, p.a), Scaled(p.b, p.a), p.a};
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               copy.data());
  if (filter == Filter::Mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  pixelsChanged = false;
}

}  // namespace tovin
