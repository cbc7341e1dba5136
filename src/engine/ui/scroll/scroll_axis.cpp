/*
 * Works out offsets for scrolled content but holds no motion itself: the caller keeps the offset
 * and the velocity and passes them in for each step.
 */
#include "engine/ui/scroll/scroll_axis.h"

#include <algorithm>
#include <cmath>

namespace tovin {
namespace {

constexpr float kSpeedKeptPerSecond = 0.12f;
constexpr float kRestSpeed = 4;
constexpr float kRestDistance = 0.1f;
constexpr float kSpringRate = 18;
// Content dragged past an end starts by following at this rate, and never leaves more than half the view
// bare.
constexpr float kStretchRate = 0.5f;
constexpr float kMaxStretchOfView = 0.5f;

}  // namespace

float ScrollAxis::Clamped(float offset) const { return std::clamp(offset, 0.f, range); }

float ScrollAxis::Dragged(float offset) const {
  const float end = Clamped(offset);
  const float limit = viewLength * kMaxStretchOfView;
  if (!elastic || limit <= 0) return end;
  const float pull = (offset - end) * kStretchRate;
  // In a view of 400, 100 past the end gives a pull of 50, which is squeezed to 50 * 200 / 250 =
  // 40. Undragged turns that 40 back into 100.
  return end + pull * limit / (std::abs(pull) + limit);
}

float ScrollAxis::Undragged(float offset) const {
  const float end = Clamped(offset);
  const float limit = viewLength * kMaxStretchOfView;
  const float stretch = offset - end;
  // The inverse has no answer at the limit, where it would divide by zero.
  if (!elastic || std::abs(stretch) >= limit) return offset;
  return end + stretch * limit / (limit - std::abs(stretch)) / kStretchRate;
}

float ScrollAxis::Coast(float offset, float& velocity, float seconds) const {
  const float end = Clamped(offset);
  if (offset == end) {
    // The power makes the loss of speed depend on the time passed and not on the number of steps.
    velocity *= std::pow(kSpeedKeptPerSecond, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    offset += velocity * seconds;
    // Elastic content may glide past the end here, and the spring takes over on the next call.
    if (elastic || offset == Clamped(offset)) return offset;
    velocity = 0;
    return Clamped(offset);
  }
  // A critically damped spring, solved exactly so that any step is stable.
  const float decay = std::exp(-kSpringRate * seconds);
  const float drive = (velocity + kSpringRate * (offset - end)) * seconds;
  const float stretch = (offset - end + drive) * decay;
  velocity = (velocity - kSpringRate * drive) * decay;
  if (elastic && (std::abs(stretch) > kRestDistance || std::abs(velocity) > kRestSpeed)) return end + stretch;
  velocity = 0;
  return end;
}

}  // namespace tovin
