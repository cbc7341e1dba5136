// What is shown, in the order it is drawn, and what a press would meet.
#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/sorting.h"

namespace tovin {

class Graphic;
class Object;
class Outline;

struct DrawItem {
  Graphic* graphic = nullptr;
  Matrix toWorld;
  Sorting sorting;
  // What the fade groups above leave of it.
  float alpha = 1;
  bool blocksPresses = true;
  // The innermost mask over it, as an index into DrawList::masks, or -1.
  int mask = -1;
  // It is only there to shape a mask.
  bool hidden = false;
  // Its run of DrawList::outlines.
  int firstOutline = 0;
  int outlineCount = 0;
};

struct DrawMask {
  // The graphic whose opacity shapes the mask; null when `rect` does.
  Graphic* shape = nullptr;
  Rect rect;
  Matrix toWorld;
  int parent = -1;
};

// The enabled graphics of active objects, back to front: by layer, then order, then place in the tree.
// It points into the scene, so do not keep it beyond the frame.
struct DrawList {
  std::vector<DrawItem> items;
  std::vector<DrawMask> masks;
  std::vector<Outline*> outlines;

  static DrawList OfScene();
  // `root` counts as active and as placed by `rootToWorld`.
  static DrawList Of(Object& root, const Matrix& rootToWorld);

  // Whether the rectangles of all the masks over the item hold the point.
  bool Unmasked(const DrawItem& item, Vec2 worldPoint) const;
};

// The graphics that take a press at this point, topmost first. Masks and fade groups are respected; opacity
// is not, so a clear image still takes presses.
std::vector<Graphic*> HitTest(Vec2 screenPoint);
// Whether any of the object's rectangle lies within the camera's view.
bool IsInView(const Object& object);

}  // namespace tovin
