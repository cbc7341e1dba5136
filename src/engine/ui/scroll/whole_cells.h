#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace tovin {

// On a scroll view whose content is a grid: trims the view's viewport, along the way it scrolls, to the whole
// cells that fit, so that it shows whole rows (or columns) and never opens on one cut through. What it takes
// off is shared between the two ends. The template gives the viewport the most room it may have, all of which
// content that fits keeps.
class WholeCells : public Component {
 public:
  static void Describe(Schema&) {}

 private:
  void OnLayout() override;

  std::optional<Vec2> fullDelta_;  // The viewport's size as the template gave it, less its anchors' span.
};

// On a scroll view: shows `cue` while the content reaches past the bottom or the right of the view, the sign
// that there is more to see that way.
class MoreBeyond : public Component {
 public:
  Ref<Object> cue;

  static void Describe(Schema& schema);

 private:
  void OnLateFrame() override;
};

}  // namespace tovin
