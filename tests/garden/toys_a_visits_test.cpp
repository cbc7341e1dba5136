// The lion and the rabbit carried by a finger onto the bench, the balloon stand, the bath tub, the bouncy
// ball, the carpet, the football and the car in the open garden, as a child plays.
#include <algorithm>

#include "app/navigation/input_lock.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden_test.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

class ToyVisits : public GardenTest {
 protected:
  // The garden with both characters in, the first visit's hint already seen.
  void OpenReady() {
    options.beforeStart = [] { Preferences::SetInt("IsIntroHandhelp", 1); };
    OpenGarden();
    Until([] { return TovinDragControl::Instance && !TovinDragControl::Instance->iSintroAnimation; });
    Until([] { return Lion().CurrentStatus() == Status::Idle && Lion().IsCharacterCanDrag(); });
    Wait(1);
  }
  static TovinDragControl& Lion() { return *TovinDragControl::Instance; }
  static PellaDragControl& Rabbit() { return *PellaDragControl::Instance; }
  bool OnScreen(const Object& object) const {
    const Rect rect = RectOf(object);
    return rect.Centre().x > 150 && rect.Centre().x < WindowSize().x - 150;
  }
  // Drags the garden until the object is well in view.
  void BringIntoView(const Object& object) {
    const Vec2 middle = {WindowSize().x / 2, WindowSize().y * 0.3f};
    for (int drag = 0; drag < 20 && !OnScreen(object); ++drag) {
      const float away = middle.x - RectOf(object).Centre().x;
      Drag(middle, middle + Vec2(std::clamp(away, -400.f, 400.f), 0), 0.3f);
      Wait(0.6f);
    }
  }
  // Where a finger takes the character: its tummy, or its face where the other stands in front.
  Vec2 GripOf(const CharacterDragControl& character) const {
    for (const Ref<Object>& part : {character.Tummy, character.Face}) {
      const Vec2 at = RectOf(*part).Centre();
      if (PathAt(at).ends_with(character.Self().name + "/" + part->name)) return at;
    }
    ADD_FAILURE() << character.Self().name << " is covered";
    return RectOf(*character.Tummy).Centre();
  }
  void PickUp(const CharacterDragControl& character) {
    const Vec2 grip = GripOf(character);
    Down(grip);
    Move(grip - Vec2(0, 60));
    Move(grip - Vec2(0, 120));
  }
  // Picks the character up, carries it, holding at the screen's edge while the garden scrolls
  // the toy into view, and lets go over the toy.
  void Carry(CharacterDragControl& character, std::string_view toy) {
    Object& target = *Garden().Self().FindBelow("Content/" + std::string(toy));
    BringIntoView(character.Self());
    PickUp(character);
    for (int step = 0; step < 400 && !OnScreen(target); ++step) {
      const bool right = RectOf(target).Centre().x > WindowSize().x / 2;
      Move({right ? WindowSize().x - 10 : 10, WindowSize().y / 2});
      Wait(0.1f);
    }
    const Rect place = RectOf(target);
    for (int step = 0; step < 4; ++step) Move(place.Centre());
    Wait(0.3f);
    Up();
  }
};

struct Visit {
  const char* toy;
  Status status;
  const char* lionHears;
  const char* rabbitHears;
};

constexpr Visit kVisits[] = {
    {"Bench", Status::BenchActivity, "Tovin_sneezing", "Px_sneezing"},
    {"FootBall", Status::FootBallActivity, "Ball_Kick", "Ball_Kick"},
    {"Carpet", Status::CarpetActivity, "Paper_plain_Release", "Paper_plain_Release"},
    {"BouncyBall", Status::BouncyBallActivity, "Tv_Ball_Jump", "Px_Ball_Jump"},
    {"BathTub", Status::BathTubActivity, "Tv_Bath_Tube_1time", "Px_Bath_Tube_1time"},
    {"Car", Status::CarActivity, "Car_Horn_1", "Px_Whoa This car is amazing"},
};

TEST_F(ToyVisits, EitherCharacterCarriedOntoEachToyPlaysItThroughAndIsFreeAgain) {
  OpenReady();
  for (CharacterDragControl* character : std::initializer_list<CharacterDragControl*>{&Lion(), &Rabbit()}) {
    const bool lion = character == &Lion();
    for (const Visit& visit : kVisits) {
      SCOPED_TRACE(std::string(visit.toy) + (lion ? " lion" : " rabbit"));
      Until([&] {
        return character->CurrentStatus() == Status::Idle || character->CurrentStatus() > Status::Intro;
      });
      TakeHeard();
      Carry(*character, visit.toy);
      Wait(0.1f);
      EXPECT_EQ(character->CurrentStatus(), visit.status);
      Until([&] { return character->CurrentStatus() == Status::Idle; }, 40);
      EXPECT_TRUE(Heard(lion ? visit.lionHears : visit.rabbitHears));
      UntilInputAllowed();
      EXPECT_TRUE(IsTappable("BackButton"));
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
  EXPECT_FALSE(TovinDragControl::isTovinPerformingActivity);
  Up();
  Until([] { return Lion().CurrentStatus() == Status::Idle; }, 5);
}

}  // namespace
}  // namespace tovin
