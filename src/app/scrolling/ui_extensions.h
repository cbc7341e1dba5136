#pragma once

#include "engine/core/geometry.h"

namespace tovin {

class Object;
class ScrollView;
class Tween;

// Scrolls lists to their items.
struct UIExtensions {
  // The source's rectangle in the target's local space.
  static Rect TransformBoundsTo(const Object& source, const Object& target);
  // A distance as a share of how far the view can scroll each way; 0 where it cannot.
  static Vec2 NormalizeScrollDistance(const ScrollView& view, Vec2 distance);
  // Centres the target vertically, as far as the list's ends allow.
  static void ScrollToCentre(ScrollView& view, const Object& target);
  // The content's y that puts the target at the top of the view, and a glide to there.
  static float ScrollToRectCalc(const ScrollView& view, const Object& target, const Object& content);
  static Tween ScrollToRect(ScrollView& view, const Object& target, Object& content);
  // Scrolls every list that holds the target just far enough to show it.
  static void Reveal(const Object& target);
};

}  // namespace tovin
