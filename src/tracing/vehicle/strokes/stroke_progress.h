#pragma once

#include "engine/animation/spline.h"

namespace tovin {

// How far a finger has pushed the head along one stroke. It never goes back.
class StrokeProgress {
 public:
  StrokeProgress() = default;
  // A finger within `reach` of the head is on it.
  StrokeProgress(Spline spline, float reach) : spline_(std::move(spline)), reach_(reach) {}

  float Fraction() const { return spline_.Length() > 0 ? furthestDistance / spline_.Length() : 0; }
  Vec2 Head() const { return spline_.Position(Fraction()); }
  Vec2 Heading() const { return spline_.Tangent(Fraction()); }
  bool IsOnHead(Vec2 finger) const { return Distance(finger, Head()) <= reach_; }
  bool FoundEnd() const;

  // The finger has come to `finger` by `delta`. Tells whether the head moved.
  bool ProcessDragMovement(Vec2 finger, Vec2 delta);
  // A looser rule: a drag longer than `shortest`, and roughly the right way, counts with its whole length.
  bool SmoothMove(Vec2 delta, float shortest);

 private:
  float FindNearestSplineDistance(Vec2 point) const;

  Spline spline_;
  float reach_ = 0;
  float furthestDistance = 0;
};

}  // namespace tovin
