// The lion and the rabbit carried by a finger onto the scooter, the spring plane, the swing, the slide and
// the skate ramp in the open garden, as a child plays.
#include "toy_carry.h"

namespace tovin {
namespace {

constexpr ToyVisit kVisits[] = {
    {"Slide", Status::SlideActivity, "Tv_Slide_2", "Px_Slide_1"},
    {"Plane", Status::PlaneActivity, "Tv_Laugh_3", "Px_Laugh_3"},
    {"Scooter", Status::ScooterActivity, "scooter_ride", "Px_Scooter Ride"},
    {"Swing", Status::SwingActivity, "Yahoo_2", "Px_Yahoo_2"},
    {"SkateRamp", Status::SkateRampActivity, "Tovin_Jump", "Px_Jump"},
};

class RideToysVisits : public ToyCarryTest {};

TEST_F(RideToysVisits, EitherCharacterCarriedOntoEachToyPlaysItThroughAndTheGardenIsWholeAgain) {
  OpenReady();
  PlayEachThrough(kVisits);
}

// Taken off the slide on the way down, the rabbit stays with the finger, and the slide is free for the lion.
TEST_F(RideToysVisits, APickUpMidSlideFreesTheSlideForTheOther) {
  OpenReady();
  Carry(Rabbit(), "Slide");
  Until([] { return Rabbit().CurrentStatus() == Status::SlideActivity; }, 3);
  Wait(0.9f);
  PickUp(Rabbit());
  EXPECT_FALSE(PellaDragControl::PlaysOnAToy());
  Wait(0.6f);
  EXPECT_NE(Rabbit().CurrentStatus(), Status::SlideActivity);
  Up();
  Until([] { return Rabbit().CurrentStatus() == Status::Idle; }, 5);
  Carry(Lion(), "Slide");
  Wait(0.1f);
  EXPECT_EQ(Lion().CurrentStatus(), Status::SlideActivity);
}

}  // namespace
}  // namespace tovin

namespace tovin {
namespace {

// Taken off the scooter mid-ride and flung, the rabbit can be caught in the air: held, she stays in the hand
// however long the finger rests; only touched, she flies on. Either way she comes down in the garden.
TEST_F(RideToysVisits, ARabbitCaughtInFlightStaysInTheHandAndOneTouchedFliesOn) {
  OpenReady();
  for (const bool held : {true, false}) {
    SCOPED_TRACE(held ? "held" : "touched");
    Until([] { return Rabbit().CurrentStatus() == Status::Idle; }, 30);
    Carry(Rabbit(), "Scooter");
    Until([] { return Rabbit().CurrentStatus() == Status::ScooterActivity; }, 3);
    Wait(1);
    const Vec2 grip = GripOf(Rabbit());
    DragAlong({grip, grip + Vec2(0, -60), grip + Vec2(0, -400)}, 0.1f);
    Wait(0.1f);
    ASSERT_TRUE(Rabbit()._isthrown);
    const Vec2 caught = GripOf(Rabbit());
    if (held) {
      Down(caught);
      Move(caught + Vec2(0, -5));
      Wait(3);
      EXPECT_LT(Distance(RectOf(*Rabbit().Tummy).Centre(), caught), 40) << "she drifts out of the hand";
      Up();
    } else {
      Tap(caught);
    }
    Until([] { return Rabbit().CurrentStatus() != Status::TummyDragActivity; }, 5);
    Wait(1);
    EXPECT_TRUE(Rect({}, WindowSize()).Contains(RectOf(Rabbit().Self()).Centre()));
  }
}

}  // namespace
}  // namespace tovin
