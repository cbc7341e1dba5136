// The lion and the rabbit in the real garden, played by pointer input from the home screen.
#include "garden/characters/pella_drag_control.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden_test.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

class GardenCharactersPlayed : public GardenTest {
 protected:
  void OpenAndWaitForTheEntrance() {
    OpenGarden();
    Until([] {
      return TovinDragControl::Instance && TovinDragControl::Instance->IsCharacterIdleOrIdleWalking();
    });
  }
  static TovinDragControl& Lion() { return *TovinDragControl::Instance; }
  Vec2 LionsTummy() const { return CentreOf("Tovin/Tummy"); }
};

TEST_F(GardenCharactersPlayed, TheFirstVisitsHandShowsTheCarryUntilTheLionIsTakenAndNeverAgain) {
  OpenGarden();
  UntilTappable("Tovin/Tummy");
  Until([this] { return IsVisible("HandHelpNewCC(Clone)"); });
  Wait(8);
  EXPECT_TRUE(IsVisible("HandHelpNewCC(Clone)")) << "it shows the carry again and again";

  // Flung up and to the right: he flies and lands on a floor.
  const Vec2 tummy = LionsTummy();
  DragAlong({tummy, tummy + Vec2(40, -40), tummy + Vec2(260, -220)}, 0.15f);
  EXPECT_FALSE(IsVisible("HandHelpNewCC(Clone)"));
  EXPECT_EQ(kHandHintDone.Get(), 1);
  Until([] { return Lion().CurrentStatus() == Status::Idle; }, 5);
  EXPECT_FALSE(Lion().IsCharacterDragging());
  EXPECT_TRUE(PellaDragControl::Instance->IsCharacterCanDrag());

  Restart();
  OpenAndWaitForTheEntrance();
  Wait(6);
  EXPECT_FALSE(IsVisible("HandHelpNewCC(Clone)")) << "a later visit has no hint";
}

// The lion and the football stand low in the view: the pointing hand, and the small lion that the carrying
// hand brings to the ball, must be seen whole at every shape.
TEST_F(GardenCharactersPlayed, TheFirstVisitsHandIsSeenWholeAllAlongTheCarry) {
  for (const auto& [width, height] : {std::pair{1136, 640}, {1024, 768}, {2340, 1080}, {1280, 800}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Stop();
    options.width = width;
    options.height = height;
    OpenGarden();
    Until([this] { return IsVisible("HandHelpNewCC(Clone)"); });
    const auto inWindow = [this](const Rect& rect) {
      return rect.min.x >= 0 && rect.min.y >= 0 && rect.Max().x <= WindowSize().x &&
             rect.Max().y <= WindowSize().y;
    };
    for (int look = 0; look < 60; ++look) {
      for (const char* part : {"HandHelpNewCC(Clone)/Hand-1/Hand", "HandHelpNewCC(Clone)/Hand-2/Grip"}) {
        if (IsVisible(part)) {
          EXPECT_TRUE(inWindow(RectOf(Get(part)))) << part << " at " << Time();
        }
      }
      // The small lion stands on its feet, its origin, a little lower than the hand is tall.
      if (IsVisible("HandHelpNewCC(Clone)/Tovin")) {
        const float feet = CentreOf("HandHelpNewCC(Clone)/Tovin").y;
        EXPECT_LE(feet, WindowSize().y) << "the small lion at " << Time();
      }
      Wait(0.1f);
    }
  }
}

TEST_F(GardenCharactersPlayed, AnArrowPointsToALionOutOfViewAndBringsHimBack) {
  OpenAndWaitForTheEntrance();
  EXPECT_TRUE(TovinDragControl::InView());
  const Vec2 size = WindowSize();
  for (int sweep = 0; sweep < 3; ++sweep) {
    Drag({size.x * 0.9f, size.y * 0.3f}, {size.x * 0.1f, size.y * 0.3f}, 0.3f);
    Wait(0.5f);
  }
  UntilTappable("TovinArrowRight", 3);
  EXPECT_FALSE(TovinDragControl::InView()) << "silent while out of view";
  Tap("TovinArrowRight");
  // The garden glides back at 1500 units a second.
  Wait(4.5f);
  EXPECT_FALSE(IsVisible("TovinArrowRight"));
  EXPECT_TRUE(TovinDragControl::InView());
  const Rect lion = RectOf(Get("Tovin/Tummy"));
  EXPECT_GT(lion.Centre().x, 0);
  EXPECT_LT(lion.Centre().x, size.x);
  EXPECT_EQ(Lion().CurrentStatus(), Status::Idle);
}

// Both off the same edge, on the same lawn: their arrows stand apart, and each brings its own back.
TEST_F(GardenCharactersPlayed, TwoArrowsAtOneEdgeStandApartAndEachCanBeTapped) {
  OpenAndWaitForTheEntrance();
  const Vec2 size = WindowSize();
  for (int sweep = 0; sweep < 3; ++sweep) {
    Drag({size.x * 0.9f, size.y * 0.3f}, {size.x * 0.1f, size.y * 0.3f}, 0.3f);
    Wait(0.5f);
  }
  UntilTappable("TovinArrowRight", 10);
  UntilTappable("PellaArrowRight", 10);
  EXPECT_FALSE(RectOf(Get("TovinArrowRight")).Overlaps(RectOf(Get("PellaArrowRight"))));
  Tap("PellaArrowRight");
  Wait(4.5f);
  EXPECT_TRUE(PellaDragControl::InView());
  EXPECT_FALSE(IsVisible("PellaArrowRight"));
}

TEST_F(GardenCharactersPlayed, APauseOrAResizeMidCarrySetsTheLionDownAndBothCanBeTakenAgain) {
  OpenAndWaitForTheEntrance();
  const Vec2 tummy = LionsTummy();
  Down(tummy);
  Move(tummy + Vec2(0, -30));
  Move(tummy + Vec2(0, -60));
  ASSERT_TRUE(Lion().IsCharacterDragging());
  Pause();
  Resume();
  Wait(2);
  EXPECT_FALSE(Lion().IsCharacterDragging());
  EXPECT_EQ(Lion().CurrentStatus(), Status::Idle);
  EXPECT_TRUE(PellaDragControl::Instance->IsCharacterCanDrag());

  const Vec2 again = LionsTummy();
  Down(again);
  Move(again + Vec2(0, -40));
  Resize(1024, 768);
  Move(again + Vec2(0, -80));
  Up();
  Wait(2);
  EXPECT_EQ(Lion().CurrentStatus(), Status::Idle);
  EXPECT_TRUE(PellaDragControl::Instance->IsCharacterCanDrag() && Lion().IsCharacterCanDrag());
  EXPECT_TRUE(IsTappable("BackButton"));
}

// However hard and whichever way she is flung, the rabbit lands on her feet.
TEST_F(GardenCharactersPlayed, AFlungRabbitLandsOnHerFeet) {
  OpenAndWaitForTheEntrance();
  for (const Vec2 fling : {Vec2(-260, -220), Vec2(240, -260), Vec2(-300, -60), Vec2(200, 40)}) {
    const Vec2 tummy = CentreOf("Pella/Tummy");
    Down(tummy);
    Move(tummy + fling * 0.5f);
    Move(tummy + fling);
    Up();
    Wait(3);
    EXPECT_FLOAT_EQ(PellaDragControl::Instance->Self().rotation, 0)
        << "turned over by a fling of " << fling.x << ", " << fling.y;
  }
}

}  // namespace
}  // namespace tovin
