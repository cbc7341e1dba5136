/*
 * Moves an object by a routine that sets its world position every frame, adding a randomly drawn
 * bend to the straight line between the two points.
 */
#include "characters/effects/curved_mover.h"

#include <cmath>
#include <numbers>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(CurvedMover);

void CurvedMover::Describe(Schema& schema) { schema.Field("timeToTravel", &CurvedMover::timeToTravel); }

void CurvedMover::startAnimation(Vec2 start, Vec2 end, float seconds) {
  if (seconds != 0) timeToTravel = seconds;
  Start(MoveToPosition(start, end));
}

Routine CurvedMover::MoveToPosition(Vec2 start, Vec2 end) {
  co_await NextFrame();
  const Vec2 bending{Random::Range(-0.2f, 0.2f), Random::Range(-1.f, 2.f)};
  const double began = Clock::Now();
  while (Clock::Now() < began + timeToTravel) {
    const float share = static_cast<float>(Clock::Now() - began) / timeToTravel;
    // The sine is 0 at the start, 1 at share 0.5 and 0 again at share 1, so the bend is fullest
    // halfway and both ends stay put.
    Self().SetWorldPosition(start + (end - start) * share +
                            bending * std::sin(std::numbers::pi_v<float> * share));
    co_await NextFrame();
  }
  // The loop leaves before share reaches 1, so the exact end is set here.
  Self().SetWorldPosition(end);
}

}  // namespace tovin
