// The car: a copy of it drives the character while the garden slides underneath, and every way a ride ends
// gives the garden back.
#include "app/navigation/input_lock.h"
#include "engine/physics/collider.h"
#include "garden/toys/car_activity.h"
#include "garden/toys/play_toy_routines.h"
#include "toys_test.h"

namespace tovin {
namespace {

namespace r = routines;

class CarRide : public ToysTest {
 protected:
  CarActivity& Car() { return *Content()->Find("Car")->Get<CarActivity>(); }
  Object& Parked() { return *Content()->FindBelow("ParkedCar"); }
  bool ColliderOn() { return Content()->Find("Car")->Get<Collider>()->IsEnabled(); }
  // Input, the parked car and its collider are all back, and the copy is gone.
  void ExpectGardenGivenBack() {
    EXPECT_TRUE(InputLock::canInput());
    EXPECT_TRUE(Parked().IsActive());
    EXPECT_TRUE(ColliderOn());
    EXPECT_FALSE(Car().TempCar);
  }
};

TEST_F(CarRide, TheCopyDrivesEightSecondsWithTurningWheelsWhileTheGardenSlidesToItsFarEnd) {
  Toy("Car");
  StandInCharacter& driver = Character(CharacterName::Pella);
  const std::vector<std::string>& played = Record(driver);
  Car().EnterState(driver);
  EXPECT_FALSE(InputLock::canInput());
  EXPECT_FALSE(Parked().IsActive());
  EXPECT_FALSE(ColliderOn());
  EXPECT_FALSE(driver.canDrag);
  EXPECT_EQ(driver.status, Status::CarActivity);
  ASSERT_TRUE(Car().TempCar);
  EXPECT_EQ(Car().TempCar->Parent().Get(), Viewport().Get()) << "the copy stays in view";
  EXPECT_EQ(driver.Self().Parent().Get(), Car().TempCar.Get());

  Pass(2);
  const Ref<Object> tire = Car().TempCar->Find("Tire");
  const float turned = tire->rotation;
  Pass(0.3f);
  EXPECT_NE(tire->rotation, turned) << "the wheels turn";
  EXPECT_LT(Content()->anchoredPosition.x, -100);

  const float farEnd = -(Content()->Size().x - Viewport()->Size().x);
  Pass(6.6f);
  EXPECT_NEAR(Content()->anchoredPosition.x, farEnd, 30);
  EXPECT_TRUE(Parked().IsActive()) << "the parked car is back once the drive is over";
  EXPECT_FALSE(InputLock::canInput());

  ASSERT_TRUE(RunUntil([&] { return driver.status == Status::Idle; }, 4));
  EXPECT_TRUE(Car().IsactivityFree());
  EXPECT_TRUE(driver.canDrag);
  EXPECT_EQ(driver.Self().Parent().Get(), Content().Get());
  EXPECT_EQ(played.front(), Played(driver.name, r::car::kDrive));
  EXPECT_EQ(played.back(), r::kIdle);
  Pass(1.7f);
  EXPECT_FALSE(InputLock::canInput()) << "input waits for the copy's goodbye";
  Pass(0.2f);
  ExpectGardenGivenBack();
}

// The copy may be gone before the ride has ended: the garden comes back all the same.
TEST_F(CarRide, ARideWhoseCopyHasGoneGivesTheGardenBackAtItsEnd) {
  Toy("Car");
  StandInCharacter& driver = Character(CharacterName::Tovin);
  Car().EnterState(driver);
  Pass(3);
  driver.Self().SetParent(Content());
  Destroy(Car().TempCar);
  ASSERT_TRUE(RunUntil([&] { return driver.status == Status::Idle; }, 12));
  Step();
  ExpectGardenGivenBack();
}

TEST_F(CarRide, AGardenClosedMidRideLeavesNoInputLocked) {
  Toy("Car");
  StandInCharacter& driver = Character(CharacterName::Tovin);
  Car().EnterState(driver);
  Pass(2);
  Content()->Find("Car")->SetActive(false);
  EXPECT_TRUE(InputLock::canInput());
}

}  // namespace
}  // namespace tovin
