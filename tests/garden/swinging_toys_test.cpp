// The spring plane, the swing, the slide and the skate ramp, each played by both characters to its end and
// cut short at any moment by a pick-up.
#include <algorithm>

#include "engine/animation/animator.h"
#include "garden/toys/plane_activity.h"
#include "garden/toys/ride_toy_routines.h"
#include "garden/toys/swing_activity.h"
#include "toys_test.h"

namespace tovin {
namespace {

namespace r = routines;

constexpr const char* kToys[] = {"Plane", "Swing", "Slide", "SkateRamp"};
constexpr CharacterName kBoth[] = {CharacterName::Tovin, CharacterName::Pella};

class SwingingToys : public ToysTest {
 protected:
  // As the drag code picks a character up: the drag's beginning is told, then the hold cuts in.
  static void PickUp(StandInCharacter& character) {
    character.SetCharacterBeginDragStatus()(character.CharacterTransform());
    ToysTest::PickUp(character);
  }

  // The names that `played` holds of those given, in order.
  static std::vector<std::string> Only(const std::vector<std::string>& played,
                                       std::initializer_list<std::string> names) {
    std::vector<std::string> kept;
    for (const std::string& name : played) {
      if (std::ranges::find(names, name) != names.end()) kept.push_back(name);
    }
    return kept;
  }
};

TEST_F(SwingingToys, EachCharacterPlaysEachToyToItsEndAndIsHandedBackToTheGarden) {
  for (const char* name : kToys) {
    for (const CharacterName who : kBoth) {
      SCOPED_TRACE(std::string(name) + (who == CharacterName::Tovin ? " lion" : " rabbit"));
      Reset();
      StandInCharacter& character = Character(who);
      const std::vector<std::string>& played = Record(character);
      IGardenActivities& toy = Toy(name);
      toy.EnterState(character);
      character.SetRayCastStatus(true);
      EXPECT_FALSE(toy.IsactivityFree());
      EXPECT_TRUE(Performing(who));
      ASSERT_TRUE(RunUntil([&] { return character.status == Status::Idle; }, 40));
      EXPECT_TRUE(toy.IsactivityFree());
      EXPECT_FALSE(Performing(who));
      EXPECT_EQ(character.Self().Parent().Get(), Content().Get());
      EXPECT_TRUE(character.raysOn);
      EXPECT_EQ(played.back(), r::kIdle);
      EXPECT_GE(character.timerRestarts, 1);

      const auto as = [who](std::string_view lions) { return Played(who, lions); };
      const std::string toyName = name;
      if (toyName == "Swing") {
        const std::string one = as(r::swing::kFront), two = as(r::swing::kFront2);
        EXPECT_EQ(Only(played, {one, two}), (std::vector<std::string>{two, two, one, two}));
      } else if (toyName == "Slide") {
        EXPECT_EQ(Only(played, {as(r::slide::kSitDown), as(r::slide::kDown), as(r::slide::kUp)}),
                  (std::vector<std::string>{as(r::slide::kSitDown), as(r::slide::kDown), as(r::slide::kUp)}));
      } else if (toyName == "SkateRamp") {
        EXPECT_EQ(Only(played, {as(r::skate::kStart), as(r::skate::kRide), as(r::skate::kEnd)}),
                  (std::vector<std::string>{as(r::skate::kStart), as(r::skate::kRide), as(r::skate::kRide),
                                            as(r::skate::kEnd)}));
      } else {
        EXPECT_EQ(Only(played, {as(r::plane::kFast), as(r::plane::kSlow)}).size(), 1u);
      }
    }
  }
}

// The lion jumps down 500 to the left of where he leaves the plane's base and the rabbit 500 to the right.
TEST_F(SwingingToys, ThePlaneSendsTheLionLeftAndTheRabbitRightOfItsBase) {
  for (const CharacterName who : kBoth) {
    Reset();
    StandInCharacter& character = Character(who);
    PlaneActivity& plane = static_cast<PlaneActivity&>(Toy("Plane"));
    plane.EnterState(character);
    ASSERT_TRUE(RunUntil([&] { return !character.raysOn; }, 10));
    EXPECT_FALSE(plane._springPlane->IsActive());
    Step();
    EXPECT_TRUE(plane._dummyPlane->IsActive());
    Object& base = *plane.Self().Find("Base");
    ASSERT_TRUE(RunUntil([&] { return character.raysOn; }, 1));
    const Vec2 landed = base.ToLocal(character.Self().WorldPosition());
    EXPECT_NEAR(landed.x, who == CharacterName::Tovin ? -335 : 665, 2);
    EXPECT_NEAR(landed.y, -620, 2);
    EXPECT_TRUE(plane._springPlane->IsActive());
    EXPECT_FALSE(plane._dummyPlane->IsActive());
  }
}

TEST_F(SwingingToys, TheEmptySeatSwingsOnForTwoSecondsAfterTheJumpAndTheSwingEndsAtNinetyEightHundredths) {
  StandInCharacter& character = Character(CharacterName::Tovin);
  SwingActivity& swing = static_cast<SwingActivity&>(Toy("Swing"));
  swing.EnterState(character);
  character.SetRayCastStatus(true);
  EXPECT_FALSE(swing._swing->IsActive());
  ASSERT_TRUE(RunUntil([&] { return !character.raysOn; }, 20));
  ASSERT_TRUE(RunUntil([&] { return character.raysOn; }, 1));
  EXPECT_TRUE(swing._swing->IsActive());
  EXPECT_TRUE(swing._swingAnimator->IsEnabled());
  EXPECT_FLOAT_EQ(swing.Self().scale.x, 0.98f);
  Pass(1.5f);
  EXPECT_TRUE(swing._swingAnimator->IsEnabled());
  Pass(0.6f);
  EXPECT_FALSE(swing._swingAnimator->IsEnabled());
}

// At any moment that the child can reach the character, the toy lets go at once, is back at rest, and nothing
// of it moves the character in the finger afterwards: not the slide's climb before its first animation, nor a
// slide or a hop off the ramp under way.
TEST_F(SwingingToys, APickUpAtAnyMomentFreesTheToyAndNothingOfItMovesTheCharacterAfterwards) {
  for (const char* name : kToys) {
    for (const float after : {0.05f, 0.4f, 1.f, 2.2f, 3.5f, 5.2f, 6.1f}) {
      SCOPED_TRACE(std::string(name) + " after " + std::to_string(after));
      Reset();
      StandInCharacter& character = Character(CharacterName::Pella);
      IGardenActivities& toy = Toy(name);
      toy.EnterState(character);
      character.SetRayCastStatus(true);
      Pass(after);
      if (character.status == Status::Idle || !character.raysOn) continue;
      PickUp(character);
      EXPECT_TRUE(toy.IsactivityFree());
      EXPECT_FALSE(Performing(CharacterName::Pella));
      const Vec2 held = character.Self().anchoredPosition;
      Pass(1.5f);
      EXPECT_EQ(character.status, Status::TummyDragActivity) << "the toy no longer answers the character";
      EXPECT_EQ(character.Self().anchoredPosition, held) << "nothing of the toy moves the character";
      EXPECT_EQ(character.CharacterSkeleton()->Current(),
                Played(CharacterName::Pella, "Toy_Garden/Tv_Hanging_P"));
      const Object& self = *Content()->Find(name);
      if (const Ref<Object> plane = self.Find("SpringPlane")) {
        EXPECT_TRUE(plane->IsActive());
        EXPECT_FALSE(self.Find("DummyPlane")->IsActive());
      }
      if (const Ref<Object> seat = self.Find("Seat")) {
        EXPECT_TRUE(seat->IsActive());
        EXPECT_FALSE(seat->Get<Animator>()->IsEnabled());
      }
    }
  }
}

}  // namespace
}  // namespace tovin
