#include "garden/toys/scooter_ride.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/ease.h"
#include "garden/toys/garden_ride.h"

namespace tovin {
namespace {

using Move = ScooterMove;
using Next = ScooterRideChain::Next;

// Plays `completions` completions of whatever the chain asks for, starting with the paddle, and
// lists the moves it asked for.
std::vector<Move> RideFor(ScooterRideChain& chain, int completions) {
  std::vector<Move> played{ScooterRideChain::kFirst};
  for (int i = 0; i < completions; ++i) {
    const auto step = chain.Completed(played.back(), false);
    EXPECT_EQ(step.next, Next::Play);
    played.push_back(step.move);
  }
  return played;
}

TEST(ScooterRide, AFreshRidePaddlesRidesThreeTimesWavesOnceThenRidesOn) {
  ScooterRideChain chain;
  EXPECT_EQ(RideFor(chain, 8),
            (std::vector<Move>{Move::Paddle, Move::Plain, Move::Plain, Move::Plain, Move::Special,
                               Move::Plain, Move::Plain, Move::Plain, Move::Plain}));
}

TEST(ScooterRide, ACutShortRideLeavesItsCountersToTheNextWhichPaddlesInsteadOfWaving) {
  ScooterRideChain chain;
  ASSERT_EQ(RideFor(chain, 4).back(), Move::Special);  // Cut short while it plays: nothing resets.
  ASSERT_EQ(chain.SpecialCounter(), 1);
  EXPECT_EQ(RideFor(chain, 4),
            (std::vector<Move>{Move::Paddle, Move::Plain, Move::Plain, Move::Plain, Move::Paddle}));
}

TEST(ScooterRide, OnceTheTimeIsOverAnyOfTheThreeEndsTheRideAndClearsTheCounters) {
  for (const Move finished : {Move::Plain, Move::Special, Move::Paddle}) {
    SCOPED_TRACE(static_cast<int>(finished));
    ScooterRideChain chain;
    RideFor(chain, 4);
    EXPECT_EQ(chain.Completed(finished, true).next, Next::JumpOff);
    EXPECT_EQ(chain.PlainSincePaddle(), 0);
    EXPECT_EQ(chain.SpecialCounter(), 0);
  }
}

TEST(ScooterRide, TheGardenRunsToItsFarEndLessTheTravelDistanceFurtherOnTallScreens) {
  struct Case {
    ScreenType type;
    float distance;
  };
  for (const Case c :
       {Case{ScreenType::NearSquare, 9500}, Case{ScreenType::ExtraTall, 9500}, Case{ScreenType::Tall, 9500},
        Case{ScreenType::NormalTall, 8600}, Case{ScreenType::Normal, 8600}, Case{ScreenType::Wide, 8600}}) {
    EXPECT_FLOAT_EQ(scooter_ride::TravelDistanceFor(c.type), c.distance);
  }
  EXPECT_FLOAT_EQ(scooter_ride::TargetX(14000, 1136, 8600) - scooter_ride::TargetX(14000, 1136, 9500), 900);
}

TEST(ScooterRide, EachFrameCoversTheCurvesShareOfTheRemainingWay) {
  const Curve curve(std::vector<Curve::Key>{{0, 0.02f}, {0.008f, 0.1f}, {1, 2}});
  // 8 s over the time scale of 1000 reads the curve only up to 0.008.
  EXPECT_FLOAT_EQ(RideStepX(0, -1000, 0, 1000, curve), -20);
  EXPECT_FLOAT_EQ(RideStepX(-500, -1000, 8, 1000, curve), -550);
  // Past the curve's range the share stops at the whole way.
  EXPECT_FLOAT_EQ(RideStepX(-500, -1000, 5000, 1000, curve), -1000);
  // Already there, it stays.
  EXPECT_FLOAT_EQ(RideStepX(-1000, -1000, 4, 1000, curve), -1000);
}

}  // namespace
}  // namespace tovin
