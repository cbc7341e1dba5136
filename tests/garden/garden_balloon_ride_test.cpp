// The balloon stand in the real garden: the lion carried onto it by pointer input, the child popping the
// balloons, and the set growing back.
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/effects/spawn_particle_control.h"
#include "garden_test.h"

namespace tovin {
namespace {

// Opening the garden is kept apart from the ride itself, so that a test can send the lion up a
// second time in the same garden.
class GardenBalloonRide : public GardenTest {
 protected:
  // Carries the lion from where he stands onto the stand, and waits until he hangs from it.
  void RideTheStand() {
    OpenGarden();
    RideTheStandAgain();
  }
  void RideTheStandAgain() {
    UntilTappable("Tovin/Tummy");
    const Vec2 tummy = CentreOf("Tovin/Tummy");
    const Vec2 stand = CentreOf("BallonStand");
    // The path first lifts him 30 pixels, then passes the halfway point, so the drag arrives over
    // the stand in several moves.
    DragAlong({tummy, tummy + Vec2(0, -30), (tummy + stand) / 2, stand}, 1.2f);
    Until([] { return Lion().CurrentStatus() == Status::BalloonActivity; }, 3);
  }
  static TovinDragControl& Lion() { return *TovinDragControl::Instance; }
  static SpawnParticleControl& Effects() { return *SpawnParticleControl::Instance; }
};

TEST_F(GardenBalloonRide, TheChildPopsTheBalloonsTheLionJumpsOffAndTheSetGrowsBack) {
  RideTheStand();
  // Two stages have to pass before the first tap: the release image goes away, and then the
  // balloon's button is enabled.
  Until([] { return !Effects()._FirstPopBalloon->Find("RelaseImage")->IsActiveSelf(); }, 8);
  Until([] { return Effects().Balloons.front()->Get<Button>()->IsEnabled(); }, 1);
  for (int i = 1; i <= 6; ++i) {
    const std::string balloon = "Balloon" + std::to_string(i);
    UntilTappable(balloon);
    Tap(balloon);
    Wait(0.2f);
  }
  Until([] { return Effects().BalloonRide().Ended(); }, 3);
  Until([] { return Lion().CurrentStatus() == Status::Idle; }, 5);
  EXPECT_NE(Lion().CharacterTransform()->Parent()->name, "BallonStand") << "he has jumped off";
  // The stand has to be seen hidden first; otherwise the later wait for it to be active could
  // succeed on the old set.
  Until([] { return !Effects().BalloonStandParent->IsActiveSelf(); }, 2);
  Wait(9);
  Until([] { return Effects().BalloonStandParent->IsActiveSelf(); }, 2);
  Wait(1);  // Growing back.
  EXPECT_TRUE(IsVisible("Balloon3"));
  // The new set must start with its rope count back at zero, not with what the last ride left.
  EXPECT_EQ(Effects().BalloonRide().RopeCount, 0);
}

TEST_F(GardenBalloonRide, ALionLeftAloneOnTheStandPopsTheRestAfterTenSeconds) {
  RideTheStand();
  // Nothing is tapped here, so the ride has to end by itself. The limit is 25 seconds, so the test
  // does not measure the ten seconds exactly.
  Until([] { return Effects().BalloonRide().Ended(); }, 25);
  Until([] { return Lion().CurrentStatus() == Status::Idle; }, 5);
  EXPECT_FALSE(IsVisible("Balloon2"));
}

TEST_F(GardenBalloonRide, ALionTakenOffTheStandMidRidePopsTheRestAndTheStandTakesTheNextRider) {
  RideTheStand();
  Until([] { return Effects().Balloons.front()->Get<Button>()->IsEnabled(); }, 8);
  // One balloon is popped by hand, which leaves the others for the stand to finish once he is
  // gone.
  Tap("Balloon2");
  Wait(0.5f);
  const Vec2 tummy = CentreOf("Tovin/Tummy");
  DragAlong({tummy, tummy + Vec2(0, 40), tummy + Vec2(300, 150)}, 0.8f);
  Wait(1);
  // This balloon was never tapped, so its absence shows that the rest are popping without the
  // child.
  EXPECT_FALSE(IsVisible("Balloon5")) << "the rest pop one after another";
  EXPECT_NE(Lion().CurrentStatus(), Status::BalloonActivity);
  Wait(10);
  EXPECT_TRUE(Effects().BalloonStandParent->IsActiveSelf());
  EXPECT_TRUE(Effects().BalloonStand->Get<BoxCollider>()->IsEnabled()) << "ready for the next ride";
  // The garden is still open, so only the carrying is repeated; reaching the balloon status again
  // proves that the stand accepts a rider.
  RideTheStandAgain();
}

}  // namespace
}  // namespace tovin
