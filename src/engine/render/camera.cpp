/*
 * Keeps the display's size and a fractional viewport, and works out aspect, world bounds and the
 * screen matrix afresh from one whole-pixel rectangle.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/run.h"

namespace tovin {
namespace {

Vec2 Rounded(Vec2 v) { return {std::round(v.x), std::round(v.y)}; }
Vec2 AtLeastOne(Vec2 v) { return {std::max(v.x, 1.f), std::max(v.y, 1.f)}; }

}  // namespace

Camera& MainCamera() {
  static Camera& camera = PerRun<Camera>();
  return camera;
}

void Camera::SetDisplaySize(Vec2 pixels) {
  pixels = AtLeastOne(Rounded(pixels));
  if (pixels == displaySize_) return;
  displaySize_ = pixels;
  Changed();
}

void Camera::SetViewport(const Rect& fractions) {
  if (fractions == viewport_) return;
  viewport_ = fractions;
  Changed();
}

void Camera::Changed() {
  // Canvases are refitted first, so that listeners to `resized` find them at their new size.
  refit_();
  resized();
}

Rect Camera::PixelRect() const {
  const Vec2 min = Rounded(viewport_.min * displaySize_);
  // The edges are rounded, not the size, so viewports that share an edge meet exactly.
  return {min, AtLeastOne(Rounded(viewport_.Max() * displaySize_) - min)};
}

float Camera::Aspect() const {
  const Vec2 size = PixelRect().size;
  return size.x / size.y;
}

Rect Camera::WorldRect() const {
  const Vec2 size(kWorldHeight * Aspect(), kWorldHeight);
  return {-size / 2, size};
}

Matrix Camera::WorldToScreenMatrix() const {
  const Rect pixels = PixelRect();
  // A viewport 640 pixels high gives 64 pixels a unit.
  return Matrix::Of(pixels.Centre(), 0, Vec2::All(pixels.size.y / kWorldHeight));
}

}  // namespace tovin
