/*
 * Builds one cubic per pair of neighbouring knots, then a table of the distance travelled at even
 * steps of each cubic's parameter. Position and Tangent look a fraction up in that table through
 * Locate, which gives a segment and its parameter, and evaluate the cubic there.
 */
#include "engine/animation/spline.h"

#include <algorithm>

namespace tovin {
namespace {

constexpr float kSameKnot = 1e-5f;

}  // namespace

Vec2 Spline::Segment::Position(float t) const {
  const float u = 1 - t;
  return from * (u * u * u) + handleOut * (3 * u * u * t) + handleIn * (3 * u * t * t) + to * (t * t * t);
}

Vec2 Spline::Segment::Velocity(float t) const {
  const float u = 1 - t;
  return ((handleOut - from) * (u * u) + (handleIn - handleOut) * (2 * u * t) + (to - handleIn) * (t * t)) *
         3;
}

// At least one step is kept, as steps_ is a divisor throughout. The table has one more entry than
// there are steps, so segment i starts at entry i * steps_.
Spline::Spline(const std::vector<Vec2>& knots, Corners corners, int steps)
    : steps_(static_cast<size_t>(std::max(steps, 1))) {
  for (const Vec2 knot : knots) {
    if (knots_.empty() || Distance(knots_.back(), knot) > kSameKnot) knots_.push_back(knot);
  }
  distances_.push_back(0);
  for (size_t i = 0; i + 1 < knots_.size(); ++i) {
    const Vec2 from = knots_[i];
    const Vec2 to = knots_[i + 1];
    const Segment segment{from, from + Handle(i, i, corners), to - Handle(i + 1, i, corners), to};
    segments_.push_back(segment);
    for (size_t step = 0; step < steps_; ++step) {
      // The speed at the middle of the step stands for the whole of it.
      const float speed = segment.Velocity((step + 0.5f) / steps_).Length();
      distances_.push_back(distances_.back() + speed / steps_);
    }
  }
}

Vec2 Spline::Handle(size_t knot, size_t segment, Corners corners) const {
  const Vec2 chord = knots_[segment + 1] - knots_[segment];
  switch (corners) {
    // Handles in proportion to their own segment keep unevenly spaced knots from making loops.
    case Corners::Smooth: return SmoothDirection(knot) * chord.Length() / 3;
    case Corners::Sharp: return chord / 3;
    // A third of half the way between the neighbours: between knots (0, 0) and (12, 6) the handle
    // is (2, 1).
    case Corners::CatmullRom: {
      // An end takes the way of its one segment, as if the line went on beyond it.
      const Vec2 before = knot > 0 ? knots_[knot - 1] : knots_[knot] * 2 - knots_[knot + 1];
      const Vec2 after = knot + 1 < knots_.size() ? knots_[knot + 1] : knots_[knot] * 2 - knots_[knot - 1];
      return (after - before) / 6;
    }
  }
  return chord / 3;
}

Vec2 Spline::SmoothDirection(size_t knot) const {
  const Vec2 in = knot > 0 ? knots_[knot] - knots_[knot - 1] : Vec2();
  const Vec2 out = knot + 1 < knots_.size() ? knots_[knot + 1] - knots_[knot] : Vec2();
  return (in.Normalised() + out.Normalised()).Normalised();
}

// Needs at least one segment, which callers check first. The last entry is left out of the search,
// so a fraction of 1 falls in the last step and gives a parameter of 1. With 2 steps a segment and
// distances 0, 2, 4, 7, 10, a fraction of 0.55 is 5.5: step 2, halfway, so segment 1 at 0.25.
Spline::Place Spline::Locate(float fraction) const {
  const float distance = Clamp01(fraction) * Length();
  const auto after = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  const size_t step = after - distances_.begin() - 1;
  const float span = *after - distances_[step];
  const float within = span > 0 ? (distance - distances_[step]) / span : 1;
  return {segments_[step / steps_], (step % steps_ + within) / steps_};
}

Vec2 Spline::Position(float fraction) const {
  // A single knot makes no segment, so every fraction gives that knot.
  if (segments_.empty()) return knots_.empty() ? Vec2() : knots_.front();
  const Place place = Locate(fraction);
  return place.segment.Position(place.t);
}

Vec2 Spline::Tangent(float fraction) const {
  if (segments_.empty()) return {};
  const Place place = Locate(fraction);
  const Vec2 velocity = place.segment.Velocity(place.t);
  // The line stands still for an instant where it doubles back.
  return (velocity.Length() > kSameKnot ? velocity : place.segment.to - place.segment.from).Normalised();
}

}  // namespace tovin
