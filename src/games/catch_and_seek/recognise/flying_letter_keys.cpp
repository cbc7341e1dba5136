/*
 * Lets the arrow keys stop only at usable controls whose whole bounds lie in the main camera's
 * view, and looks for the nearest such control when the usual first one does not qualify.
 */
#include "games/catch_and_seek/recognise/flying_letter_keys.h"

#include <limits>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

bool IsWhollyShown(const Object& letter) {
  const Rect seen = MainCamera().WorldRect();
  const Rect bounds = letter.WorldBounds();
  // Two opposite corners inside mean the whole rectangle is inside.
  return seen.Contains(bounds.min) && seen.Contains(bounds.Max());
}

}  // namespace

TOVIN_COMPONENT(FlyingLetterKeys);

bool FlyingLetterKeys::CanStopAt(const Selectable& control) const {
  return control.IsUsable() && IsWhollyShown(control.Self());
}

Ref<Selectable> FlyingLetterKeys::FirstControl() const {
  const Ref<Selectable> first = ScreenNavigation::FirstControl();
  if (!first || CanStopAt(*first)) return first;
  const Vec2 from = first->Self().WorldBounds().Centre();
  Ref<Selectable> nearest;
  float nearestDistance = std::numeric_limits<float>::max();
  for (const Ref<Selectable>& letter : Self().GetAllInChildren<Selectable>()) {
    if (!CanStopAt(*letter)) continue;
    const float distance = Distance(from, letter->Self().WorldBounds().Centre());
    // At equal distances the earlier letter stays. With none wholly shown the result is null.
    if (distance >= nearestDistance) continue;
    nearest = letter;
    nearestDistance = distance;
  }
  return nearest;
}

}  // namespace tovin
