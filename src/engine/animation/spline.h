#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace tovin {

// A line through knots, measured along its length: equal steps of `fraction` cover equal distances.
// Fractions are clamped to 0..1. Without knots every answer is zero.
class Spline {
 public:
  // Smooth turns at each knot in proportion to the segments on both sides; CatmullRom heads from each knot
  // towards the next one after it, as from the one before; Sharp goes straight.
  enum class Corners { Smooth, Sharp, CatmullRom };
  static constexpr int kStepsPerSegment = 24;

  Spline() = default;
  // A knot that repeats the one before it is dropped. Each segment is measured in `steps`, so the pace is
  // even to within them.
  explicit Spline(const std::vector<Vec2>& knots, Corners corners = Corners::Smooth,
                  int steps = kStepsPerSegment);

  const std::vector<Vec2>& Knots() const { return knots_; }
  float Length() const { return distances_.empty() ? 0 : distances_.back(); }
  Vec2 Position(float fraction) const;
  // The direction of travel, one unit long.
  Vec2 Tangent(float fraction) const;

 private:
  // The cubic between two knots.
  struct Segment {
    Vec2 from, handleOut, handleIn, to;
    Vec2 Position(float t) const;
    Vec2 Velocity(float t) const;
  };
  struct Place {
    const Segment& segment;
    float t;
  };

  Vec2 SmoothDirection(size_t knot) const;
  // The offset of the handle at `knot` on `segment`: after the knot it is added, before it taken off.
  Vec2 Handle(size_t knot, size_t segment, Corners corners) const;
  Place Locate(float fraction) const;

  size_t steps_ = kStepsPerSegment;
  std::vector<Vec2> knots_;
  std::vector<Segment> segments_;
  std::vector<float> distances_;  // From the start, at even steps of each segment's parameter.
};

}  // namespace tovin
