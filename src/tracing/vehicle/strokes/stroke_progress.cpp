#include "tracing/vehicle/strokes/stroke_progress.h"

#include <algorithm>

namespace tovin {
namespace {

constexpr float kCompleteFraction = 0.98f;
constexpr float kLoosestCosine = 0.3f;
constexpr int kSplineSamplePoints = 200;
// Both in reaches.
constexpr float kLongestLead = 0.5f;
constexpr float kLongestCatchUp = 1.2f;

}  // namespace

bool StrokeProgress::FoundEnd() const { return Fraction() > kCompleteFraction; }

bool StrokeProgress::ProcessDragMovement(Vec2 finger, Vec2 delta) {
  const float along = Dot(Heading(), delta);
  if (along <= 0) return false;
  // The head must stay under the finger: a tremble would ratchet it ahead, and a cut corner leave it behind.
  const float room = reach_ * kLongestLead - Dot(Heading(), Head() - finger);
  const float pushed = furthestDistance + std::min(along, room);
  const float before = furthestDistance;
  furthestDistance = std::min(std::max(pushed, FindNearestSplineDistance(finger)), spline_.Length());
  return furthestDistance > before;
}

bool StrokeProgress::SmoothMove(Vec2 delta, float shortest) {
  if (delta.Length() <= shortest || Dot(Heading(), delta.Normalised()) <= kLoosestCosine) return false;
  furthestDistance = std::min(furthestDistance + delta.Length(), spline_.Length());
  return true;
}

// Looks only a little way ahead, since the end of an O lies on its start.
float StrokeProgress::FindNearestSplineDistance(Vec2 point) const {
  const float length = spline_.Length();
  const float limit = std::min(length, furthestDistance + reach_ * kLongestCatchUp);
  float nearest = furthestDistance;
  float gap = Distance(point, Head());
  for (int sample = 1; sample <= kSplineSamplePoints; ++sample) {
    const float distance = length * (static_cast<float>(sample) / kSplineSamplePoints);
    if (distance <= furthestDistance || distance > limit) continue;
    if (const float here = Distance(point, spline_.Position(distance / length)); here < gap) {
      gap = here;
      nearest = distance;
    }
  }
  return nearest;
}

}  // namespace tovin
