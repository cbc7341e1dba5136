#pragma once

#include "engine/core/colour.h"
#include "engine/core/event.h"
#include "engine/core/geometry.h"

namespace tovin {

inline constexpr Vec2 kReferenceSize{1136, 640};

// The one view of the world: upright, centred on the origin and 10 world units high.
// Screen points are display pixels from the BOTTOM left.
class Camera {
 public:
  static constexpr float kWorldHeight = 10;

  // Fills the viewport behind everything. Outside the viewport the display is black.
  Colour clearColour = palette::kSky;
  // Raised when the display's size or the viewport has changed, after the canvases have been refitted.
  Event<> resized;

  Vec2 DisplaySize() const { return displaySize_; }
  void SetDisplaySize(Vec2 pixels);
  // The share of the display that is drawn on, in fractions of it: for letterboxing.
  const Rect& Viewport() const { return viewport_; }
  void SetViewport(const Rect& fractions);

  // The viewport in whole display pixels.
  Rect PixelRect() const;
  float Aspect() const;
  // What can be seen, in world units.
  Rect WorldRect() const;
  Matrix WorldToScreenMatrix() const;
  Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Point(world); }
  Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix().Inverse().Point(screen); }

 private:
  friend class CanvasScaler;
  void Changed();

  Vec2 displaySize_ = kReferenceSize;
  Rect viewport_{{0, 0}, {1, 1}};
  Event<> refit_;
};

Camera& MainCamera();

}  // namespace tovin
