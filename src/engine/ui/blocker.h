#pragma once

#include "engine/render/graphic.h"

namespace tovin {

// Keeps every press, anywhere on the screen, from whatever is drawn behind its object: put <Blocker/> on a
// popup's root. To block only the object's rectangle, use <HitArea/>.
class Blocker : public HitArea {
 public:
  bool Covers(Vec2) const override { return true; }
};

}  // namespace tovin
