#pragma once

#include <vector>

#include "tracing/layout/letter_layout.h"

namespace tovin {

// One mark of the row that shows the way along a stroke.
struct GuideDot {
  Vec2 point;
  bool isArrow = false;  // The last one, unless it is the only one.
  float degrees = 0;     // Turns an arrow that is drawn pointing down to point the way.
};

// On the stroke's fixed points if it has any, and otherwise spread evenly along it.
std::vector<GuideDot> GuideDotsOf(const LetterStroke& stroke);

}  // namespace tovin
