#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Shows its object's descendants only where the object's own graphic (a picture, a text) is opaque, with
// smooth edges. The graphic's colour plays no part. Presses are limited to the object's rectangle.
class Mask : public Component {
 public:
  // Whether the graphic is drawn as well.
  bool showGraphic = true;

  static void Describe(Schema& schema);
};

// Limits its object's descendants, and presses on them, to the object's rectangle. Cheaper than Mask.
class RectMask : public Component {
 public:
  // Widens the rectangle on each side.
  Vec2 margin;

  static void Describe(Schema& schema);
};

}  // namespace tovin
