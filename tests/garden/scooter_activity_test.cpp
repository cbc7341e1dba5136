// The scooter: a copy of it carries the character while the garden runs underneath for the ride time, and
// every way a ride ends gives the garden back its input, its scrolling and its back button.
#include "garden/toys/scooter_activity.h"

#include "app/navigation/input_lock.h"
#include "garden/screen/back_ground_moving.h"
#include "garden/toys/ride_toy_routines.h"
#include "toys_test.h"

namespace tovin {
namespace {

class ScooterVisit : public ToysTest {
 protected:
  ScooterVisit() {
    BackGroundMoving::BackButtonTemp = &Object::Create("BackButton", Viewport());
    InputLock::EnableInput();
  }

  ScooterActivity& Scooter() { return *Content()->Find("Scooter")->Get<ScooterActivity>(); }
  static bool BackButtonShown() { return BackGroundMoving::BackButtonTemp->IsActive(); }

  // As the drop code does: the scooter is first brought to the middle of the view.
  void Ride(StandInCharacter& rider) {
    Toy("Scooter");
    ASSERT_TRUE(Scooter().IsactivityFree());
    Content()->anchoredPosition.x = Viewport()->Size().x / 2 - Content()->Find("Scooter")->anchoredPosition.x;
    Scooter().EnterState(rider);
    rider.SetRayCastStatus(true);
  }
  bool UntilBackInTheGarden(StandInCharacter& rider, float seconds = 20) {
    return RunUntil([&] { return rider.Self().Parent().Get() == Content().Get(); }, seconds);
  }
};

TEST_F(ScooterVisit, TheGardenRunsUnderTheRiderForTheRideTimeWithInputAndTheBackButtonAway) {
  for (const CharacterName who : {CharacterName::Tovin, CharacterName::Pella}) {
    SCOPED_TRACE(static_cast<int>(who));
    Reset();
    BackGroundMoving::BackButtonTemp = &Object::Create("BackButton", Viewport());
    StandInCharacter& rider = Character(who);
    const std::vector<std::string>& played = Record(rider);
    Ride(rider);
    EXPECT_EQ(rider.status, Status::ScooterActivity);
    EXPECT_FALSE(Performing(who)) << "the scooter never counts its rider as performing";
    EXPECT_FALSE(InputLock::canInput());
    EXPECT_FALSE(BackButtonShown());
    ASSERT_TRUE(Scooter().TempScooter);
    EXPECT_EQ(Scooter().TempScooter->Parent().Get(), Viewport().Get());
    EXPECT_TRUE(rider.Self().IsInside(*Scooter().TempScooter));
    EXPECT_FALSE(Scooter()._scooter->IsActive());
    EXPECT_FLOAT_EQ(rider.CharacterSkeleton()->Self().tilt.y, 180);
    const float start = Content()->anchoredPosition.x;
    Pass(7.9f);
    EXPECT_LT(Content()->anchoredPosition.x, start - 100);
    EXPECT_GE(Content()->anchoredPosition.x, Content()->Size().x - Viewport()->Size().x - 8600);
    EXPECT_FALSE(InputLock::canInput());
    EXPECT_FALSE(Scooter().IsactivityFree());
    EXPECT_EQ(played.at(0), Played(who, routines::scooter::kPaddle));

    ASSERT_TRUE(UntilBackInTheGarden(rider));
    EXPECT_FLOAT_EQ(rider.CharacterSkeleton()->Self().tilt.y, 0);
    ASSERT_TRUE(RunUntil([&] { return rider.status == Status::Idle; }, 3));
    EXPECT_FALSE(InputLock::canInput()) << "input comes back 1.75 s after the jump-off";
    Pass(1.7f);
    EXPECT_FALSE(InputLock::canInput());
    Pass(0.1f);
    EXPECT_TRUE(InputLock::canInput());
    ASSERT_TRUE(RunUntil([&] { return BackButtonShown(); }, 2));
    EXPECT_TRUE(Scooter().IsactivityFree());
    EXPECT_FALSE(Scooter().TempScooter);
    EXPECT_TRUE(Scooter()._scooter->IsActive());
    EXPECT_TRUE(rider.raysOn);
  }
}

// The ride time may run out while the paddle or the special move plays: the ride ends when that one does.
TEST_F(ScooterVisit, ARideWhoseTimeRunsOutDuringThePaddleStillEnds) {
  StandInCharacter& rider = Character(CharacterName::Tovin);
  const std::vector<std::string>& played = Record(rider);
  Toy("Scooter");
  Scooter()._scooterAnimDuration = 0.5f;
  Scooter().EnterState(rider);
  ASSERT_TRUE(UntilBackInTheGarden(rider, 3));
  EXPECT_EQ(played.at(0), routines::scooter::kPaddle);
  EXPECT_EQ(played.at(1), routines::kHappyJumpingHalf);
  ASSERT_TRUE(RunUntil([&] { return BackButtonShown() && InputLock::canInput(); }, 4));
  EXPECT_TRUE(Scooter().IsactivityFree());
  EXPECT_EQ(rider.status, Status::Idle);
}

// Between the end of the ride time and the removal of the copy, a second drop would take the rider's place.
TEST_F(ScooterVisit, TheScooterTakesNoOneUntilTheCopyIsGone) {
  StandInCharacter& rider = Character(CharacterName::Pella);
  Ride(rider);
  Pass(8.05f);
  ASSERT_TRUE(Scooter().RideTimeOver());
  EXPECT_FALSE(Scooter().IsactivityFree());
  ASSERT_TRUE(RunUntil([&] { return !Scooter().TempScooter; }, 6));
  EXPECT_TRUE(Scooter().IsactivityFree());
}

// Taken off mid-ride, the rider stays with the finger and does not go with the copy; the garden has its input
// back 1.75 s later and its back button once the copy has gone, but the scooter waits out its ride time.
TEST_F(ScooterVisit, APickUpMidRideGivesTheGardenBackAndKeepsTheScooterBusyToTheEndOfTheRideTime) {
  StandInCharacter& rider = Character(CharacterName::Tovin);
  Ride(rider);
  Pass(3);
  PickUp(rider);
  EXPECT_EQ(rider.status, Status::TummyDragActivity);
  Pass(1.8f);
  EXPECT_TRUE(InputLock::canInput());
  EXPECT_TRUE(BackButtonShown());
  EXPECT_FALSE(Scooter().TempScooter);
  EXPECT_TRUE(rider.Self().IsActive());
  EXPECT_EQ(rider.status, Status::TummyDragActivity);
  EXPECT_FALSE(Scooter().IsactivityFree());
  Pass(3.3f);
  EXPECT_TRUE(Scooter().IsactivityFree());
}

TEST_F(ScooterVisit, TheGardenClosingMidRideLeavesNoInputLock) {
  StandInCharacter& rider = Character(CharacterName::Tovin);
  Ride(rider);
  Pass(2);
  Reset();
  Step();
  EXPECT_TRUE(InputLock::canInput());
}

}  // namespace
}  // namespace tovin
