// The whole garden, played by pointer input as a child plays it: from the home screen through the rooms into
// the garden, both characters carried onto every toy in turn and played through, the balloons popped, the
// lion taken off the horse mid-ride, the rabbit flung onto a floor, a picture painted on the board, the
// characters left to wander off on their own, and the way back out to the rooms and home.
#include "engine/scene/scene.h"
#include "garden/board/texture_painter.h"
#include "scroll_into_view.h"
#include "toy_carry.h"

namespace tovin {
namespace {

constexpr ToyVisit kEveryToy[] = {
    {"Bench", Status::BenchActivity, "Tovin_sneezing", "Px_sneezing"},
    {"FootBall", Status::FootBallActivity, "Ball_Kick", "Ball_Kick"},
    {"Carpet", Status::CarpetActivity, "Paper_plain_Release", "Paper_plain_Release"},
    {"BouncyBall", Status::BouncyBallActivity, "Tv_Ball_Jump", "Px_Ball_Jump"},
    {"Slide", Status::SlideActivity, "Tv_Slide_2", "Px_Slide_1"},
    {"Horse", Status::HorseActivity, "horse_Voice", "horse_Voice"},
    {"Piano", Status::PianoActivity, "Keyboard_Key_W_1", "Keyboard_Key_W_1"},
    {"Plane", Status::PlaneActivity, "Tv_Laugh_3", "Px_Laugh_3"},
    {"Scooter", Status::ScooterActivity, "scooter_ride", "Px_Scooter Ride"},
    {"WoobleToy", Status::WobbleToyActivity, "Wobble toy Toing", "Wobble toy Toing"},
    {"Trampoline", Status::TrampolineActivity, "Trampoline_Jumping1", "Trampoline_Jumping1"},
    {"Egg", Status::EggFunActivity, "Egg_N_I_am_so_happy_01", "Px_Wave_Wave_and_say_hello"},
    {"Swing", Status::SwingActivity, "Yahoo_2", "Px_Yahoo_2"},
    {"Car", Status::CarActivity, "Car_Horn_1", "Px_Whoa This car is amazing"},
    {"BathTub", Status::BathTubActivity, "Tv_Bath_Tube_1time", "Px_Bath_Tube_1time"},
    {"Table", Status::TableActivity, "1_Tv_Dance_Put_Your_Hands_To_Roll_Over",
     "1_Tv_Dance_Put_Your_Hands_To_Roll_Over"},
    {"SkateRamp", Status::SkateRampActivity, "Tovin_Jump", "Px_Jump"},
};

constexpr float kWanderSeconds = 16;

class GardenVisit : public ToyCarryTest {
 protected:
  static TexturePainter& Board() { return *Scene::FindComponent<TexturePainter>(); }
  Object& Toy(std::string_view name) const {
    return *Garden().Self().FindBelow("Content/" + std::string(name));
  }
  static bool Carried(const CharacterDragControl& character) {
    return character.CurrentStatus() == Status::TummyDragActivity ||
           character.CurrentStatus() == Status::FaceDragActivity;
  }
  static bool Walks(const CharacterDragControl& character) {
    const Status status = character.CurrentStatus();
    return status >= Status::IdleWalkingLeft && status <= Status::HappyIdleWalkingLeft;
  }
};

TEST_F(GardenVisit, EveryToyWithBothCharactersAFlingAPickUpMidRideAPictureTheWalksAndTheWayOut) {
  OpenReady();
  PlayEachThrough(kEveryToy);

  // The balloons: the first pops by itself, the child pops the rest, and the lion jumps down.
  Carry(Lion(), "BallonStand");
  Until([] { return Lion().CurrentStatus() == Status::BalloonActivity; }, 3);
  BringIntoView(Toy("BallonStand"));
  for (int balloon = 1; balloon <= 6; ++balloon) {
    const std::string name = "Balloon" + std::to_string(balloon);
    if (IsTappable(name)) Tap(name);
    Wait(0.4f);
  }
  Until([] { return Lion().CurrentStatus() == Status::Idle; }, 25);

  // Taken off the horse mid-ride: the horse is back and free for the rabbit.
  Carry(Lion(), "Horse");
  Until([] { return Lion().CurrentStatus() == Status::HorseActivity; }, 3);
  Wait(1.5f);
  PickUp(Lion());
  Wait(0.5f);
  EXPECT_TRUE(Toy("Horse").Pointer<IGardenActivities>()->IsactivityFree());
  Up();
  Until([] { return !Carried(Lion()); }, 5);

  // Flung up and away, the rabbit lands on a floor, on her feet.
  BringIntoView(Rabbit().Self());
  const Vec2 grip = GripOf(Rabbit());
  DragAlong({grip, grip + Vec2(-120, -100), grip + Vec2(-260, -220)}, 0.1f);
  Until([] { return !Carried(Rabbit()); }, 5);
  EXPECT_FLOAT_EQ(Rabbit().Self().rotation, 0);

  // A picture on the board.
  ASSERT_TRUE(ScrollIntoView(*this, "DrawingBoard"));
  const Rect surface = RectOf(Get("_texturePainter"));
  DragAlong({surface.At({0.2f, 0.3f}), surface.At({0.8f, 0.5f}), surface.At({0.4f, 0.8f})}, 0.3f);
  EXPECT_NE(Board().pixels, Bitmap(512, 512, {255, 255, 255, 255}));

  // Left alone, the characters set off on their walks.
  Until([] { return Walks(Lion()) || Walks(Rabbit()); }, kWanderSeconds + 5);

  TapWhenReady("BackButton");
  Until(RoomsScreen::kScreenName);
  UntilIn(PresentRoom::TovinRoom);
  PressKey("escape");
  Until("MainScreen");
}

}  // namespace
}  // namespace tovin
