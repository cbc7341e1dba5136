#pragma once

#include <string>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/render/sorting.h"
#include "engine/scene/component.h"

namespace tovin {

class Painter;

// What a graphic shows, in words, for tools and tests.
struct Depiction {
  // "text", "picture" or "animation"; empty when there is nothing to say.
  std::string kind;
  std::string value;
};

// The base of every component that draws or takes presses. Disabling it hides it but not its children.
// A subclass's Describe starts with Graphic::Describe(schema).
class Graphic : public Component {
 public:
  Colour colour;
  // Multiplies `colour`; controls use it to show that they are pressed.
  Colour stateTint;
  // Washed toward paper: controls use it to show that they cannot be pressed.
  bool stateFaded = false;
  // Off unless asked for: controls and pointer receivers switch it on for their own object's graphic.
  // Switch it on for whatever must keep presses from what is behind it, such as a popup's dimmer.
  bool takesPresses = false;
  // The locked look.
  bool grey = false;
  // For sprites, trails and particles that sort apart from their canvas.
  Sorting sorting;

  static void Describe(Schema& schema);

  // Paints in the object's local space, using `colour`. It may be called several times a frame or never, so
  // it must not change the scene.
  virtual void Draw(Painter&) {}
  // Paints a rim `distance` wide to go behind Draw. By default that is a ring of silhouettes.
  virtual void DrawOutline(Painter& painter, Colour rim, Vec2 distance);
  // Whether a press at this local point is on the graphic. By default the object's rectangle decides.
  virtual bool Covers(Vec2 localPoint) const;
  virtual Depiction Depict() const { return {}; }
};

// Takes presses over its object's rectangle and draws nothing.
class HitArea : public Graphic {
 public:
  HitArea() { takesPresses = true; }
};

}  // namespace tovin
