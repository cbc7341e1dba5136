/*
 * Computes one frame of the scroll as a share of the distance left, so the steps shrink near the
 * target.
 */
#include "garden/toys/garden_ride.h"

#include <algorithm>

#include "engine/animation/ease.h"

namespace tovin {

float RideStepX(float x, float targetX, float elapsed, float timeScale, const Curve& curve) {
  const float progress = std::clamp(elapsed / timeScale, 0.f, 1.f);
  const float share = std::clamp(curve.At(progress), 0.f, 1.f);
  // With a share of 0.01 and a target of -2000, x goes from 0 to -20, then to -39.8.
  return x + share * (targetX - x);
}

}  // namespace tovin
