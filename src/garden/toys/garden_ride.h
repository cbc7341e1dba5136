// The garden running under a ride that is pinned to the view, for the car and the scooter alike.
#pragma once

namespace tovin {

class Curve;

// One frame of a ride that pulls the content toward `targetX`: the curve, read at the elapsed time over
// `timeScale`, gives the share of the remaining way to cover. Both clamp to 0..1.
float RideStepX(float x, float targetX, float elapsed, float timeScale, const Curve& curve);

}  // namespace tovin
