#include "tracing/classic/rules/stroke_tracker.h"

#include <algorithm>
#include <limits>

#include "tracing/classic/rules/stroke_mask.h"

namespace tovin {
namespace {

constexpr int kShortestLookAhead = 50;
constexpr int kPercentToBeat = 90;
// Where a stroke doubles back, as in "h", the way up is as near to the finger as the way down. This many
// pixels for each point skipped keeps the ink from leaping to the way up before the finger has turned.
constexpr float kCostOfSkipping = 0.15f;

}  // namespace

StrokeTracker::StrokeTracker(const LetterStroke& stroke, int number, const StrokeMask& mask)
    : stroke_(&stroke) {
  for (const Vec2 point : stroke.points) needsInk_.push_back(mask.OwnerAt(point) >= number);
}

StrokeTracker::Step StrokeTracker::Touch(Vec2 finger) {
  const int before = Reached();
  if (!firstDragDone) {
    if (Distance(finger, stroke_->start) > Tolerance()) return Step::Refused;
    firstDragDone = true;
  } else if (!stroke_->tap && !MoveToNearestAhead(finger)) {
    return Step::Refused;
  }
  if (Distance(Head(), stroke_->end) <= Tolerance()) foundend = true;
  return before == 0 ? Step::Started : Reached() > before ? Step::Advanced : Step::Stayed;
}

bool StrokeTracker::MoveToNearestAhead(Vec2 finger) {
  const std::vector<Vec2>& points = stroke_->points;
  const int count = std::ssize(points);
  const int from = curruntPointIndex;
  const int end = std::min(count, from + std::max(kShortestLookAhead, count / 4));
  float lowest = std::numeric_limits<float>::infinity();
  for (int index = from; index < end; ++index) {
    const float distance = Distance(finger, points[index]);
    const float cost = distance + kCostOfSkipping * (index - from);
    if (distance >= Tolerance() || cost >= lowest) continue;
    lowest = cost;
    curruntPointIndex = index;
  }
  return std::isfinite(lowest);
}

bool StrokeTracker::Release() {
  if (foundend && PercentDone() > kPercentToBeat) return true;
  foundend = false;
  return false;
}

int StrokeTracker::PercentDone() const {
  const std::vector<Vec2>& points = stroke_->points;
  int done = Reached();
  for (int index = done; index < std::ssize(points); ++index) {
    const auto inks = [&](Vec2 passed) { return Distance(passed, points[index]) <= stroke_->eraseRadius; };
    done += !needsInk_[index] || std::any_of(points.begin(), points.begin() + Reached(), inks);
  }
  return done * 100 / std::ssize(points);
}

}  // namespace tovin
