/*
 * Edit, WriteAlpha and SetFilter change the shared TextureData and call Touch() on it, so every
 * copy of a Texture sees the change. An empty texture has size zero, and Required throws for it.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/render/backend/texture_data.h"

namespace tovin {
namespace {

TextureData& Required(const std::shared_ptr<TextureData>& data) {
  if (!data) throw std::logic_error("use of an empty texture");
  return *data;
}

}  // namespace

Texture::Texture(Bitmap pixels, Filter filter, bool repeats) : data_(std::make_shared<TextureData>()) {
  data_->filter = filter;
  data_->repeats = repeats;
  Edit() = std::move(pixels);
}

Texture Texture::AlphaOnly(int width, int height) {
  Texture texture;
  texture.data_ = std::make_shared<TextureData>();
  texture.data_->width = width;
  texture.data_->height = height;
  texture.data_->alphaOnly = true;
  return texture;
}

Vec2 Texture::Size() const {
  if (!data_) return {};
  return data_->alphaOnly ? Vec2(data_->width, data_->height)
                          : Vec2(data_->pixels.Width(), data_->pixels.Height());
}

const Bitmap& Texture::Pixels() const { return Required(data_).pixels; }

Bitmap& Texture::Edit() {
  // Marked before the caller writes, so writing later through a kept reference marks nothing.
  Required(data_).pixelsChanged = true;
  data_->Touch();
  return data_->pixels;
}

void Texture::WriteAlpha(int x, int y, int width, int height, const uint8_t* coverage) {
  // Comes before the empty-texture check, so a patch without area never throws.
  if (width <= 0 || height <= 0) return;
  Required(data_).patches.push_back({x, y, width, height, {coverage, coverage + width * height}});
  data_->Touch();
}

void Texture::SetFilter(Filter filter) {
  Required(data_).filter = filter;
  data_->Touch();
  // Mipmapped also marks the pixels as changed; the other filters leave that mark alone.
  if (filter == Filter::Mipmapped) Edit();
}

}  // namespace tovin
