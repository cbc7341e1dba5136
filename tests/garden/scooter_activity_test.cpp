#include "garden/toys/scooter_activity.h"

#include <gtest/gtest.h>

#include "app/navigation/input_lock.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/core/clock.h"
#include "garden/screen/back_ground_moving.h"
#include "support/scene_test.h"
#include "toy_rider.h"

namespace tovin {
namespace {

// The rider's animations at their lengths: the paddle is longer than the rest of a short ride.
constexpr const char* kClips = R"(
animation Idle
  arm-right turn 0:0 2:10
animation Toy_Garden/Tv_Hanging_P
  arm-right turn 0:0 0.3:10
animation Toy_Garden/Happy_Jumping_Half_2
  arm-right turn 0:0 0.5:10
animation Scooter/Tv_N_Scooter_Idle
  arm-right turn 0:0 1:10
animation Scooter/Tv_N_Scooter_Idle_EB
  arm-right turn 0:0 1.5:10
animation Scooter/Tv_N_Scooter_Idle_Paddle
  arm-right turn 0:0 1.2:10
)";

constexpr const char* kGarden = R"(
<object name="Viewport" size="1136,640">
  <object name="Content" anchor="left" pivot="left" size="6400,640">
    <object name="Scooter" anchor="left" pivot="bottom" at="2550,-300" size="756,300">
      <Canvas sorting="NewCC 24"/>
      <BoxCollider trigger="true" size="220,180"/>
      <object name="Scooter" anchor="left" size="320,283" scale="0.625"/>
      <object name="CarParticle" active="false"/>
    </object>
    <object name="Tovin" anchor="left" pivot="bottom" at="500,-300" size="200,290"><Canvas sorting="NewCC 25"/><Skeleton/></object>
  </object>
  <object name="BackButton" size="80"/>
</object>)";

class ScooterVisit : public SceneTest {
 protected:
  ScooterVisit() {
    library.files = {{"rigs/lion.svg", toy_rider::kDoll}, {"rigs/lion/toys.anim", kClips}};
    Object& lionObject = garden_.At("Content/Tovin");
    lionObject.Get<Skeleton>()->SetRig("lion", library);
    lion = &lionObject.Add<StandInCharacter>();
    scooter = &garden_.At("Content/Scooter").Add<ScooterActivity>();
    scooter->_scooter = garden_.Find("Content/Scooter/Scooter");
    scooter->_Viewport = &garden_;
    scooter->_Content = garden_.Find("Content");
    scooter->curve = Curve::Constant(0.01f);
    BackGroundMoving::BackButtonTemp = garden_.Find("BackButton");
    content_ = garden_.Find("Content");
    Step();
    gameInputController::EnableInput();
  }

  void Drop() {
    ASSERT_TRUE(scooter->IsactivityFree());
    content_->anchoredPosition.x = 568 - 2550;
    scooter->EnterState(*lion);
    lion->SetRayCastStatus(true);
  }

  bool BackButtonShown() const { return BackGroundMoving::BackButtonTemp->IsActiveSelf(); }

  // Steps until the rider stands in the garden again, and says how long that took.
  float UntilBackInTheGarden(float limit = 20) {
    float seconds = 0;
    for (; lion->Self().Parent() != content_ && seconds < limit; seconds += Clock::kStep) Step();
    return seconds;
  }

  Object& garden_ = Build(kGarden);
  Ref<Object> content_;
  StandInCharacter* lion = nullptr;
  ScooterActivity* scooter = nullptr;
};

TEST_F(ScooterVisit, TheGardenRunsUnderTheRiderForTheRideTimeWithInputAndTheBackButtonAway) {
  Drop();
  EXPECT_EQ(lion->status, Status::ScooterActivity);
  EXPECT_FALSE(gameInputController::canInput());
  EXPECT_FALSE(BackButtonShown());
  ASSERT_TRUE(scooter->TempScooter);
  EXPECT_EQ(scooter->TempScooter->Parent(), Ref<Object>(&garden_));
  EXPECT_TRUE(lion->Self().IsInside(*scooter->TempScooter));
  EXPECT_FALSE(scooter->_scooter->IsActiveSelf());
  EXPECT_FLOAT_EQ(lion->Self().tilt.y, 180);
  const float start = content_->anchoredPosition.x;
  Pass(7.9f);
  const float target = 6400 - 1136 - 8600;
  EXPECT_LT(content_->anchoredPosition.x, start);
  EXPECT_GT(content_->anchoredPosition.x, target);
  EXPECT_FALSE(gameInputController::canInput());
  EXPECT_FALSE(scooter->IsactivityFree());

  // The plain ride that runs when the time is over ends the ride.
  UntilBackInTheGarden();
  EXPECT_FLOAT_EQ(lion->Self().tilt.y, 0);
  Pass(0.5f);
  EXPECT_EQ(lion->status, Status::Idle);
  EXPECT_FALSE(gameInputController::canInput());
  EXPECT_FALSE(scooter->IsactivityFree());
  Pass(1.75f);
  EXPECT_TRUE(gameInputController::canInput());
  EXPECT_TRUE(scooter->IsactivityFree());
  EXPECT_FALSE(scooter->TempScooter);
  EXPECT_TRUE(scooter->_scooter->IsActiveSelf());
  EXPECT_TRUE(BackButtonShown());
}

// A ride whose time runs out while the paddle plays ends when the paddle does.
TEST_F(ScooterVisit, ARideWhoseTimeRunsOutDuringThePaddleStillEnds) {
  scooter->_scooterAnimDuaration = 0.5f;
  Drop();
  EXPECT_NEAR(UntilBackInTheGarden(), 1.2f + 0.2f, 0.1f);
  Pass(0.5f + 1.75f + 1);
  EXPECT_TRUE(gameInputController::canInput());
  EXPECT_TRUE(BackButtonShown());
  EXPECT_TRUE(scooter->IsactivityFree());
  EXPECT_EQ(lion->status, Status::Idle);
}

// Between the end of the ride time and the removal of the copy the scooter still has its rider.
TEST_F(ScooterVisit, TheScooterTakesNoOneUntilTheCopyIsGone) {
  Drop();
  Pass(8.1f);
  ASSERT_TRUE(scooter->RideTimeOver());
  EXPECT_FALSE(scooter->IsactivityFree());
  UntilBackInTheGarden();
  Pass(0.5f);
  EXPECT_FALSE(scooter->IsactivityFree());
  Pass(0.35f);
  EXPECT_FALSE(scooter->TempScooter);
  EXPECT_TRUE(scooter->IsactivityFree());
}

// Taken off mid-ride, the rider stays with the finger and is not removed with the copy; the garden gets its
// input back 1.75 s later and its back button once the copy has gone, but the scooter waits for its time.
TEST_F(ScooterVisit, APickUpMidRideGivesTheGardenBackButKeepsTheScooterBusyToTheEndOfTheRideTime) {
  Drop();
  Pass(3);
  toy_rider::PickUp(*lion);
  EXPECT_EQ(lion->status, Status::TummyDragActivity);
  Pass(1.8f);
  EXPECT_TRUE(gameInputController::canInput());
  EXPECT_TRUE(BackButtonShown());
  EXPECT_FALSE(scooter->TempScooter);
  EXPECT_TRUE(lion->Self().IsActive());
  EXPECT_EQ(lion->CharcterSkeleton()->Current(), "Toy_Garden/Tv_Hanging_P");
  EXPECT_FALSE(scooter->IsactivityFree());
  Pass(3.5f);
  EXPECT_TRUE(scooter->IsactivityFree());
}

TEST_F(ScooterVisit, TheGardenClosingMidRideLeavesNoInputLock) {
  Drop();
  Pass(2);
  garden_.Destroy();
  Step();
  EXPECT_TRUE(gameInputController::canInput());
}

}  // namespace
}  // namespace tovin
