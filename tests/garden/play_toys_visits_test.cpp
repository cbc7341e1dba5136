// The lion and the rabbit carried by a finger onto the bench, the balloon stand, the bath tub, the bouncy
// ball, the carpet, the football and the car in the open garden, as a child plays.
#include <algorithm>
#include <string>
#include <vector>

#include "garden/core/garden_places.h"
#include "toy_carry.h"

namespace tovin {
namespace {

class ToyVisits : public ToyCarryTest {
 protected:
  static Ref<Object> Content() { return GardenPlaces::Current().content; }

  // The first pops by itself at the pin; the child pops those in reach, and the rest go once nothing has
  // popped for a while.
  void RideTheBalloonStand(CharacterDragControl& character) {
    Carry(character, "BallonStand");
    Until([&] { return character.CurrentStatus() == Status::BalloonActivity; }, 3);
    UntilHeard("Pin power touch Object", 10);
    BringIntoView(*Content()->Find("BallonStand"));
    for (int balloon = 1; balloon <= 6; ++balloon) {
      const std::string name = "Balloon" + std::to_string(balloon);
      if (IsTappable(name)) Tap(name);
      Wait(0.4f);
    }
    Until([&] { return character.CurrentStatus() == Status::Idle; }, 25);
    EXPECT_TRUE(Content()->Find("BallonStand")->Pointer<IGardenActivities>()->IsactivityFree());
    EXPECT_FALSE(TovinDragControl::PlaysOnAToy() || PellaDragControl::PlaysOnAToy());
  }
};

constexpr ToyVisit kVisits[] = {
    {"Bench", Status::BenchActivity, "Tovin_sneezing", "Px_sneezing"},
    {"FootBall", Status::FootBallActivity, "Ball_Kick", "Ball_Kick"},
    {"Carpet", Status::CarpetActivity, "Paper_plain_Release", "Paper_plain_Release"},
    {"BouncyBall", Status::BouncyBallActivity, "Tv_Ball_Jump", "Px_Ball_Jump"},
    {"BathTub", Status::BathTubActivity, "Tv_Bath_Tube_1time", "Px_Bath_Tube_1time"},
    {"Car", Status::CarActivity, "Car_Horn_1", "Px_Whoa This car is amazing"},
};

TEST_F(ToyVisits, EitherCharacterCarriedOntoEachToyPlaysItThroughAndIsFreeAgain) {
  OpenReady();
  PlayEachThrough(kVisits);
}

// The happy jump that ends a toy is voiced by the character itself: its leap is heard once, not once more for
// the toy. The carpet's throw has a leap of its own before it.
TEST_F(ToyVisits, EachLeapOffAToySoundsOnce) {
  constexpr struct {
    const char* toy;
    long leaps;
  } kToys[] = {{"WoobleToy", 1}, {"Carpet", 2}};
  OpenReady();
  for (CharacterDragControl* character : std::initializer_list<CharacterDragControl*>{&Lion(), &Rabbit()}) {
    const std::string leap = character == &Lion() ? "Tovin_Jump" : "Px_Jump";
    for (const auto& [toy, leaps] : kToys) {
      SCOPED_TRACE(std::string(toy) + " " + character->Self().name);
      TakeHeard();
      Carry(*character, toy);
      Wait(0.5f);
      Until([&] { return character->CurrentStatus() == Status::Idle; }, 20);
      const std::vector<std::string> heard = TakeHeard();
      EXPECT_EQ(
          std::ranges::count_if(heard, [&](const std::string& clip) { return PathEndsWith(clip, leap); }),
          leaps);
    }
  }
}

TEST_F(ToyVisits, ADriverCannotBeTakenOutAndTheGardenComesBackOnceTheCopyHasGone) {
  OpenReady();
  Carry(Lion(), "Car");
  Wait(2);
  ASSERT_EQ(Lion().CurrentStatus(), Status::CarActivity);
  EXPECT_FALSE(InputAllowed());
  EXPECT_FALSE(IsVisible("BackButton"));
  const Vec2 grip = GripOf(Lion());
  Drag(grip, grip + Vec2(-200, -150));
  Wait(0.5f);
  EXPECT_EQ(Lion().CurrentStatus(), Status::CarActivity) << "the ride goes on";

  Until([] { return Lion().CurrentStatus() == Status::Idle; }, 15);
  Wait(1.7f);
  EXPECT_FALSE(InputAllowed());
  Wait(0.2f);
  EXPECT_TRUE(InputAllowed());
  EXPECT_TRUE(IsTappable("BackButton"));
}

TEST_F(ToyVisits, TakingTheThrowerOffTheCarpetPutsThePlaneBack) {
  OpenReady();
  Carry(Lion(), "Carpet");
  Until([] { return Lion().CurrentStatus() == Status::CarpetActivity; }, 3);
  Wait(1.5f);
  EXPECT_FALSE(Get("PlaneShadow").IsActive()) << "the plane is in his paw";
  PickUp(Lion());
  EXPECT_TRUE(Lion().CurrentStatus() == Status::TummyDragActivity ||
              Lion().CurrentStatus() == Status::FaceDragActivity);
  Wait(0.3f);
  EXPECT_TRUE(Get("PlaneShadow").IsActive());
  EXPECT_FALSE(TovinDragControl::PlaysOnAToy());
  Up();
  Until([] { return Lion().CurrentStatus() == Status::Idle; }, 5);
}

TEST_F(ToyVisits, AResizeAPauseOrTheBackKeyMidRideLeaveNeitherInputLockedNorTheBackButtonHidden) {
  OpenReady();
  Carry(Lion(), "Car");
  Wait(2);
  Resize(1024, 768);
  Wait(1);
  Pause();
  Resume();
  Until([] { return Lion().CurrentStatus() == Status::Idle; }, 15);
  UntilInputAllowed(3);
  EXPECT_TRUE(IsTappable("BackButton"));

  Carry(Lion(), "Car");
  Wait(3);
  ASSERT_EQ(Lion().CurrentStatus(), Status::CarActivity);
  PressKey("Escape");
  Wait(0.5f);
  if (Top() == kGarden) Until([] { return Lion().CurrentStatus() == Status::Idle; }, 15);
  UntilInputAllowed(3);
}

TEST_F(ToyVisits, TheLionPopsTheBalloonsAndJumpsDownOnceTheLastHasGone) {
  OpenReady();
  RideTheBalloonStand(Lion());
}

TEST_F(ToyVisits, TheRabbitPopsTheBalloonsAndJumpsDownOnceTheLastHasGone) {
  OpenReady();
  RideTheBalloonStand(Rabbit());
}

// The garden brings the stand in from the left edge as a character lands on it; its balloons fan out past its
// left side, and one under the back button would take her out of the garden as she reached for it.
TEST_F(ToyVisits, TheBalloonsOfTheStandStayClearOfTheBackButtonAtEveryShape) {
  for (const auto& [width, height] :
       {std::pair{1136, 640}, {1024, 768}, {2340, 1080}, {800, 1280}, {1280, 800}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Stop();
    options.width = width;
    options.height = height;
    OpenReady();
    Carry(Lion(), "BallonStand");
    Until([] { return Lion().CurrentStatus() == Status::BalloonActivity; }, 3);
    UntilHeard("Pin power touch Object", 10);
    Wait(1);
    const Rect back = RectOf(Get("BackButton"));
    for (int balloon = 2; balloon <= 6; ++balloon) {
      const std::string name = "Balloon" + std::to_string(balloon);
      const Rect rect = RectOf(Get(name));
      EXPECT_FALSE(rect.min.x < back.Max().x && back.min.x < rect.Max().x && rect.min.y < back.Max().y &&
                   back.min.y < rect.Max().y)
          << name << " lies under the back button";
    }
    Tap("Balloon4");  // The blue one.
    Wait(0.5f);
    EXPECT_EQ(Top(), kGarden);
  }
}

}  // namespace
}  // namespace tovin
