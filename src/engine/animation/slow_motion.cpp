/*
 * Judges whether a change is too small to see by turning it into pixels, or colour levels, and
 * comparing that with 1. The hold switch is kept apart: IsUnseen does not consult it, so callers
 * ask for both.
 */
#include "engine/animation/slow_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/run.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace tovin {
namespace {

bool& holding = PerRun(false);

// The most that a change of one moves any corner of the object, in pixels; for a colour, the levels it
// changes.
float PixelsPerUnit(const Object& object, Motion motion) {
  constexpr float kNeverUnseen = 1e9f;
  const Object* parent = object.ParentPointer();
  const Matrix toPixels = MainCamera().WorldToScreenMatrix() * (parent ? parent->WorldMatrix() : Matrix());
  const float perUnit = std::sqrt(std::abs(toPixels.Determinant()));
  // The object's own scale is left out, since that is what Motion::Scale changes. A 30 by 40
  // object at 2 pixels a unit is 100 across, so a scale change of 0.005 moves it 0.5 pixels and is
  // unseen.
  const float across = object.Size().Length() * perUnit;
  const float turning = across * std::max(std::abs(object.scale.x), std::abs(object.scale.y));
  switch (motion) {
    case Motion::Place: return perUnit;
    case Motion::Scale: return across < 1 ? kNeverUnseen : across;
    case Motion::Turn: return turning < 1 ? kNeverUnseen : turning * std::numbers::pi_v<float> / 180;
    case Motion::Fill: return turning;
    case Motion::Level: return 255;
  }
  return kNeverUnseen;
}

}  // namespace

void HoldSlowMotions(bool hold) { holding = hold; }

bool HoldingSlowMotions() { return holding; }

bool IsUnseen(const Object& object, Motion motion, float change) {
  // A change of 0 is unseen even against kNeverUnseen.
  return std::abs(change) * PixelsPerUnit(object, motion) < 1;
}

}  // namespace tovin
