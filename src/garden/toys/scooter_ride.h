// The scooter's ride as plain rules: how far the garden runs under the rider, which of the three ride
// animations comes next, and when the ride is over. ScooterActivity plays what these decide.
#pragma once

#include "app/display/resolution_detector.h"
#include "garden/toys/garden_ride.h"

namespace tovin {

namespace scooter_ride {

inline constexpr float kRideSeconds = 8;
inline constexpr float kCurveTimeScale = 1000;
inline constexpr float kTravelDistance = 8600;
// The longest screens show more of the garden, so the ride stops further from its end.
inline constexpr float kTallTravelDistance = 9500;
// The rider's drawing order before the copy takes it, when the scooter has no canvas of its own.
inline constexpr int kOrderWithoutCanvas = 22;
inline constexpr int kRiderOrder = 19;

float TravelDistanceFor(ScreenType type);
// Where the content is headed: the far end of the garden, less the distance the ride leaves out.
float TargetX(float contentWidth, float viewportWidth, float travelDistance);

}  // namespace scooter_ride

// The three ride animations, in the order the counters speak of them.
enum class ScooterMove { Plain, Special, Paddle };

// What the rider does after each completed ride animation. The counters outlive a ride that was cut short,
// as the ride that follows then picks its special move by them.
class ScooterRideChain {
 public:
  enum class Next { Play, JumpOff };
  struct Step {
    Next next = Next::Play;
    ScooterMove move = ScooterMove::Plain;
  };

  // The ride starts with a paddle.
  static constexpr ScooterMove kFirst = ScooterMove::Paddle;

  // Once the ride time is over, whichever of the three completes starts the jump-off, so that a ride whose
  // time runs out during the paddle or the special move still ends.
  Step Completed(ScooterMove finished, bool rideTimeOver);
  // The jump-off has landed.
  void Finished() { plainSincePaddle_ = 0; }

  int PlainSincePaddle() const { return plainSincePaddle_; }
  int SpecialCounter() const { return specialCounter_; }

 private:
  // After this many plain rides in a row, a special move or a paddle.
  static constexpr int kPlainBeforeSpecial = 3;

  int plainSincePaddle_ = 0;
  int specialCounter_ = 0;
};

}  // namespace tovin
