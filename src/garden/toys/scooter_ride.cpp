/*
 * Turns a screen type into a travel distance, works out where the content stops, and picks the
 * rider's next animation from the one just completed and two counters kept between calls.
 */
#include "garden/toys/scooter_ride.h"

namespace tovin {

float scooter_ride::TravelDistanceFor(ScreenType type) {
  const bool tall =
      type == ScreenType::NearSquare || type == ScreenType::ExtraTall || type == ScreenType::Tall;
  return tall ? kTallTravelDistance : kTravelDistance;
}

float scooter_ride::TargetX(float contentWidth, float viewportWidth, float travelDistance) {
  // Content 12000 wide, a viewport of 2000 and 8600 of travel give a target of 1400.
  return contentWidth - viewportWidth - travelDistance;
}

ScooterRideChain::Step ScooterRideChain::Completed(ScooterMove finished, bool rideTimeOver) {
  if (rideTimeOver) {
    plainSincePaddle_ = 0;
    specialCounter_ = 0;
    return {Next::JumpOff};
  }
  switch (finished) {
    case ScooterMove::Paddle: plainSincePaddle_ = 0; return {Next::Play, ScooterMove::Plain};
    case ScooterMove::Special: specialCounter_ = 0; return {Next::Play, ScooterMove::Plain};
    case ScooterMove::Plain:
      // After a paddle, the first two completions replay the plain ride; the third makes the count
      // 3 and falls through.
      if (++plainSincePaddle_ != kPlainBeforeSpecial) return {Next::Play, ScooterMove::Plain};
      ++specialCounter_;
      // Every other time round the special move gives way to another paddle.
      return {Next::Play,
              specialCounter_ > 0 && specialCounter_ % 2 == 0 ? ScooterMove::Paddle : ScooterMove::Special};
  }
  return {};
}

}  // namespace tovin
