#include "engine/render/canvas.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(Canvas);
// The scaler sizes a canvas's root, so it lives beside the canvas.
TOVIN_COMPONENT(CanvasScaler);

void Canvas::Describe(Schema& schema) {
  schema.Field("sorting", &Canvas::sorting).Field("takesPresses", &Canvas::takesPresses);
}

void CanvasScaler::Describe(Schema& schema) {
  schema.Field("match", &CanvasScaler::match_).Field("referenceSize", &CanvasScaler::referenceSize_);
}

void CanvasScaler::OnCreate() {
  MainCamera().refit_.Add(this, &CanvasScaler::Fit);
  Fit();
}

void CanvasScaler::SetMatch(float match) {
  match_ = match;
  Fit();
}

void CanvasScaler::SetReferenceSize(Vec2 size) {
  referenceSize_ = size;
  Fit();
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = MainCamera().PixelRect().size / referenceSize_;
  // Blended by powers, so that twice as wide and half as high come out even.
  return std::pow(ratio.x, 1 - Clamp01(match_)) * std::pow(ratio.y, Clamp01(match_));
}

void CanvasScaler::Fit() {
  Object& root = Self();
  root.SetAnchors({0.5f, 0.5f});
  root.pivot = {0.5f, 0.5f};
  root.anchoredPosition = {};
  root.sizeDelta = MainCamera().PixelRect().size / ScaleFactor();
  root.scale = Vec2::All(Camera::kWorldHeight / root.sizeDelta.y);
}

}  // namespace tovin
