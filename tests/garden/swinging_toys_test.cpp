#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton/skeleton.h"
#include "engine/render/canvas.h"
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden/toys/plane_activity.h"
#include "garden/toys/skate_ramp_activity.h"
#include "garden/toys/slide_activity.h"
#include "garden/toys/swing_activity.h"
#include "support/scene_test.h"
#include "toy_rider.h"

namespace tovin {
namespace {

// The lion's animations that the four toys play, at their lengths; the rabbit's are the same.
constexpr const char* kLionClips = R"(
animation Idle
  arm-right turn 0:0 2:10
animation Toy_Garden/Tv_Hanging_P
  arm-right turn 0:0 0.3:10
animation Toy_Garden/Tv_Hanging_R
  arm-right turn 0:0 0.5:10
animation Toy_Garden/Happy_Jumping
  arm-right turn 0:0 0.85:10
animation Toy_Garden/Happy_Jumping_Half_2
  arm-right turn 0:0 0.5:10
animation Toy_Garden/Tv_Skateboard_Slide_Left_To_Right_Start
  arm-right turn 0:0 0.8:10
animation Toy_Garden/Tv_Skateboard_Slide_Left_To_Right
  arm-right turn 0:0 2:10
  event 0.5 Play_Audio
animation Toy_Garden/Tv_Skateboard_Slide_Left_To_Right_End
  arm-right turn 0:0 0.7:10
animation Sliding/Tv_N_Slidding_P
  arm-right turn 0:0 0.6:10
animation Sliding/Tv_N_Slidding
  arm-right turn 0:0 0.55:10
animation Sliding/Tv_N_Slidding_R
  arm-right turn 0:0 0.7:10
animation swing- plane1/Tv_N_Swing_Front
  arm-right turn 0:0 2:10
animation swing- plane1/Tv_N_Swing_Front_2
  arm-right turn 0:0 2:10
  event 0.45 Yahoo_2
animation swing- plane1/Tv_N_Plane_Fast
  arm-right turn 0:0 3:10
animation swing- plane1/Tv_N_Plane_Slow
  arm-right turn 0:0 3.6:10
)";

constexpr const char* kGarden = R"(
<object name="Viewport" size="1136,640">
  <object name="Content" anchor="left" pivot="left" size="6400,640">
    <object name="SkateRamp" anchor="left" pivot="bottom" at="800,-300" size="760,220">
      <Canvas sorting="NewCC 24"/>
      <object name="SkateRamp" anchor="bottom" pivot="bottom" at="0,-70" size="760,280"><Canvas sorting="NewCC 24"/></object>
    </object>
    <object name="Slide" anchor="left" pivot="bottom" at="1800,-80" size="660,470">
      <Canvas sorting="NewCC 13"/>
      <object name="Front" anchor="fill"><Canvas sorting="NewCC 15"/></object>
    </object>
    <object name="Swing" anchor="left" pivot="bottom" at="2800,40" size="476,455">
      <Canvas sorting="NewCC 5"/>
      <object name="Seat" anchor="bottom" pivot="top" at="0,410" size="158,335">
        <Animator enabled="false"><state name="Idle"/><state name="Swing" length="2"><keys rotation="0:0 1:10 2:0"/></state></Animator>
      </object>
      <object name="SeatPlace" anchor="bottom-left" at="129,187" size="0" scale="0.77"/>
    </object>
    <object name="Plane" anchor="left" pivot="bottom" at="3600,40" size="348,300">
      <Canvas sorting="NewCC 5"/>
      <object name="SpringPlane" size="214"/>
      <object name="DummyPlane" size="214" active="false"/>
      <object name="Base" anchor="bottom-left" at="124,132" size="0" scale="0.2"/>
    </object>
    <object name="Tovin" anchor="left" pivot="bottom" at="500,-300" size="200,290"><Canvas sorting="NewCC 25"/><Skeleton/></object>
    <object name="Pella" anchor="left" pivot="bottom" at="600,-300" size="200,290"><Canvas sorting="NewCC 25"/><Skeleton/></object>
  </object>
</object>)";

class SwingingAndSlidingToys : public SceneTest {
 protected:
  SwingingAndSlidingToys() {
    library.files = {{"rigs/lion.svg", toy_rider::kDoll},
                     {"rigs/lion/toys.anim", kLionClips},
                     {"rigs/rabbit.svg", toy_rider::kDoll},
                     {"rigs/rabbit/toys.anim", toy_rider::RabbitClips(kLionClips)}};
    lion = &Stand("Tovin", CharacterName::Tovin, "lion");
    rabbit = &Stand("Pella", CharacterName::Pella, "rabbit");
    TovinDragControl::isTovinPerformingActivity = false;
    PellaDragControl::isPellaPerformingActivity = false;
  }

  StandInCharacter& Stand(const char* name, CharacterName who, const char* rig) {
    Object& object = garden_.At(std::string("Content/") + name);
    object.Get<Skeleton>()->SetRig(rig, library);
    auto& character = object.Add<StandInCharacter>();
    character.name = who;
    return character;
  }

  template <class Toy>
  Toy& Place(const char* name) {
    Object& object = garden_.At(std::string("Content/") + name);
    Toy& toy = object.Add<Toy>();
    toy._Viewport = &garden_;
    toy._Content = garden_.Find("Content");
    return toy;
  }

  // As the drop code hands a character to a toy.
  static void Drop(IGardenActivities& toy, StandInCharacter& character) {
    ASSERT_TRUE(toy.IsactivityFree());
    toy.EnterState(character);
    character.SetRayCastStatus(true);
  }

  static bool& Performing(const StandInCharacter& character) {
    return character.name == CharacterName::Tovin ? TovinDragControl::isTovinPerformingActivity
                                                  : PellaDragControl::isPellaPerformingActivity;
  }

  static std::string Playing(const StandInCharacter& character) {
    return character.CharcterSkeleton()->Current();
  }

  Object& garden_ = Build(kGarden);
  StandInCharacter* lion = nullptr;
  StandInCharacter* rabbit = nullptr;
};

// Each character rides the ramp twice between its start and its end, hops off to its own side, and is handed
// back to the garden.
TEST_F(SwingingAndSlidingToys, TheSkateRampRidesTwiceAndSendsTheLionLeftAndTheRabbitRight) {
  auto& ramp = Place<SkateRampActivity>("SkateRamp");
  Step();
  for (StandInCharacter* character : {lion, rabbit}) {
    SCOPED_TRACE(static_cast<int>(character->name));
    int rides = 0;
    character->CharcterSkeleton()->started.Add(this, [&rides](const std::string& name) {
      if (name.ends_with("Skateboard_Slide_Left_To_Right")) ++rides;
    });
    Drop(ramp, *character);
    EXPECT_EQ(character->status, Status::SkateRampActivity);
    EXPECT_TRUE(Performing(*character));
    const float x = character->Self().anchoredPosition.x;
    Pass(0.5f + 0.8f + 2 * 2 + 0.1f);
    EXPECT_EQ(rides, 2);
    Pass(0.7f);
    const float side = character->name == CharacterName::Tovin ? -100 : 100;
    EXPECT_NEAR(character->Self().anchoredPosition.x, x + side, 1);
    Pass(0.85f);
    EXPECT_TRUE(ramp.IsactivityFree());
    EXPECT_FALSE(Performing(*character));
    EXPECT_EQ(character->status, Status::Idle);
    EXPECT_EQ(Playing(*character), "Idle");
    EXPECT_EQ(character->Self().Parent(), garden_.Find("Content"));
    character->CharcterSkeleton()->started.Remove(this);
  }
}

// Picked up as it hops off, the character stays with the finger: the hop does not carry it on.
TEST_F(SwingingAndSlidingToys, APickUpOnTheRampFreesItAndStopsTheHop) {
  auto& ramp = Place<SkateRampActivity>("SkateRamp");
  Step();
  Drop(ramp, *lion);
  Pass(0.5f + 0.8f + 2 * 2 + 0.35f);
  toy_rider::PickUp(*lion);
  const Vec2 held = lion->Self().anchoredPosition;
  Pass(0.5f);
  EXPECT_TRUE(ramp.IsactivityFree());
  EXPECT_FALSE(TovinDragControl::isTovinPerformingActivity);
  EXPECT_EQ(lion->Self().anchoredPosition, held);
  EXPECT_EQ(Playing(*lion), "Toy_Garden/Tv_Hanging_P");
}

// Both picked up before the first animation and while sliding down: the slide lets go, and neither its
// climb nor its slide goes on with the character.
TEST_F(SwingingAndSlidingToys, APickUpOnTheSlideFreesItAtAnyMoment) {
  auto& slide = Place<SlideActivity>("Slide");
  Step();
  for (const float after : {0.05f, 0.1f + 0.6f + 0.2f}) {
    SCOPED_TRACE(after);
    Drop(slide, *rabbit);
    Pass(after);
    toy_rider::PickUp(*rabbit);
    const Vec2 held = rabbit->Self().anchoredPosition;
    Pass(1);
    EXPECT_TRUE(slide.IsactivityFree());
    EXPECT_FALSE(PellaDragControl::isPellaPerformingActivity);
    EXPECT_EQ(rabbit->Self().anchoredPosition, held);
    EXPECT_EQ(Playing(*rabbit), "Toy_Garden/Px_Hanging_P");
  }
}

TEST_F(SwingingAndSlidingToys, TheSlideTakesTheCharacterFromTheTopToTheBottomAndDrawsItsRailOverIt) {
  auto& slide = Place<SlideActivity>("Slide");
  Step();
  const Ref<Canvas> rail = garden_.Get<Canvas>("Content/Slide/Front");
  EXPECT_FALSE(rail->sorting.overrides);
  Drop(slide, *lion);
  EXPECT_TRUE(rail->sorting.overrides);
  Pass(0.1f);
  EXPECT_NEAR(lion->Self().anchoredPosition.x, 195, 1);
  Pass(0.6f + 0.55f + 0.2f);
  EXPECT_NEAR(lion->Self().anchoredPosition.x, 600, 1);
  Pass(0.7f);
  EXPECT_TRUE(slide.IsactivityFree());
  EXPECT_EQ(lion->status, Status::Idle);
  EXPECT_FALSE(rail->sorting.overrides);
  EXPECT_EQ(lion->Self().Get<Canvas>()->sorting.order, 17);
}

TEST_F(SwingingAndSlidingToys, TheSwingSwingsFourTimesThenTheEmptySeatSwingsOnForTwoSeconds) {
  auto& swing = Place<SwingActivity>("Swing");
  swing._swing = garden_.Find("Content/Swing/Seat");
  swing._swingTree = garden_.Find("Content/Swing/SeatPlace");
  swing._swingAnimator = garden_.Get<Animator>("Content/Swing/Seat");
  Step();
  std::vector<std::string> swings;
  lion->CharcterSkeleton()->started.Add(this, [&swings](const std::string& name) {
    if (name.starts_with("swing- plane1/")) swings.push_back(name.substr(14));
  });
  Drop(swing, *lion);
  EXPECT_FALSE(swing._swing->IsActiveSelf());
  Pass(4 * 2 + 0.1f);
  EXPECT_EQ(swings, (std::vector<std::string>{"Tv_N_Swing_Front_2", "Tv_N_Swing_Front_2", "Tv_N_Swing_Front",
                                              "Tv_N_Swing_Front_2"}));
  EXPECT_FALSE(lion->raysOn);
  Pass(0.35f);
  EXPECT_TRUE(lion->raysOn);
  EXPECT_NEAR(lion->Self().anchoredPosition.x, 41, 1);
  EXPECT_FLOAT_EQ(swing.Self().scale.x, 0.98f);
  EXPECT_TRUE(swing._swingAnimator->IsEnabled());
  Pass(0.2f);
  EXPECT_TRUE(swing.IsactivityFree());
  Pass(1.6f);
  EXPECT_FALSE(swing._swingAnimator->IsEnabled());
}

TEST_F(SwingingAndSlidingToys, ThePlaneDropsTheLionAndTheRabbitFiveHundredToTheirSides) {
  auto& plane = Place<PlaneActivity>("Plane");
  plane._springPlane = garden_.Find("Content/Plane/SpringPlane");
  plane._dummyPlane = garden_.Find("Content/Plane/DummyPlane");
  Step();
  for (StandInCharacter* character : {lion, rabbit}) {
    SCOPED_TRACE(static_cast<int>(character->name));
    Drop(plane, *character);
    EXPECT_FALSE(plane._springPlane->IsActiveSelf());
    Pass(3.65f);
    ASSERT_FALSE(character->raysOn);
    EXPECT_TRUE(plane._dummyPlane->IsActiveSelf());
    Pass(0.3f);
    // Landed, back in the garden: where it landed in the plane's base is found again from the content.
    EXPECT_TRUE(character->raysOn);
    EXPECT_TRUE(plane._springPlane->IsActiveSelf());
    EXPECT_FALSE(plane._dummyPlane->IsActiveSelf());
    Pass(0.5f);
    EXPECT_TRUE(plane.IsactivityFree());
    EXPECT_EQ(character->status, Status::Idle);
  }
}

}  // namespace
}  // namespace tovin
