#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "garden/board/texture_painter.h"
#include "garden/characters/tovin_drag_control.h"
#include "garden_test.h"
#include "platform/preferences.h"
#include "scroll_into_view.h"

namespace tovin {
namespace {

// The painting board at the garden's right end, played with as a child would.
class GardenBoardVisit : public GardenTest {
 protected:
  Rect ScrollToBoard() {
    EXPECT_TRUE(ScrollIntoView(*this, "DrawingBoard"));
    return RectOf(Get("_texturePainter"));
  }
  static TexturePainter& Board() { return *Scene::FindComponent<TexturePainter>(); }
};

TEST_F(GardenBoardVisit, APictureStaysOnTheBoardAfterLeavingTheGardenAndRestartingTheGame) {
  OpenGarden();
  const Rect surface = ScrollToBoard();
  DragAlong({surface.At({0.2f, 0.3f}), surface.At({0.8f, 0.5f}), surface.At({0.4f, 0.8f})}, 0.3f);
  TapWhenReady("Green");
  Wait(0.5f);
  Drag(surface.At({0.2f, 0.7f}), surface.At({0.9f, 0.2f}), 0.2f);
  const Bitmap painted = Board().pixels;
  EXPECT_NE(painted, Bitmap(512, 512, {255, 255, 255, 255}));

  TapWhenReady("BackButton");
  Until(RoomsScreen::kScreenName);
  TapWhenReady("btnGarden");
  Until(kGarden);
  EXPECT_EQ(Board().pixels, painted);

  Restart();
  OpenGarden();
  EXPECT_EQ(Board().pixels, painted);
}

TEST_F(GardenBoardVisit, TheDusterRubsOutAndThePencilComesBackOut) {
  OpenGarden();
  const Rect surface = ScrollToBoard();
  Drag(surface.At({0.1f, 0.5f}), surface.At({0.9f, 0.5f}), 0.3f);
  const Vec2 duster = CentreOf("DusterHolder");
  Down(duster);
  Move(surface.At({0.3f, 0.5f}));
  Move(surface.At({0.7f, 0.5f}));
  Move(surface.At({0.6f, 0.4f}));
  EXPECT_TRUE(IsVisible("DusterMoving"));
  Up();
  Wait(0.5f);
  EXPECT_FALSE(IsVisible("DusterMoving"));
  EXPECT_EQ(Board().brushSize, 5);
  EXPECT_EQ(Board().GetCurrentColorEnum(), PaintColor::Red);
  EXPECT_EQ(Get("Red").anchoredPosition.x, 130) << "the pencil that was out slides out again";
  const Bitmap& pixels = Board().pixels;
  EXPECT_EQ(pixels.At(256, 256), (Rgba{255, 255, 255, 255})) << "rubbed out in the middle";
}

// On a long window the board stands at the view's left edge when the garden is scrolled to its end, and the
// characters left far behind show their arrows there: an arrow must not lie over the duster or any other
// thing to tap, or a rub with the duster would slide the garden away.
TEST_F(GardenBoardVisit, AtTheGardensEndTheArrowsLeaveTheDusterFreeAndARubThereMovesNothingButTheDuster) {
  for (const auto& [width, height] : {std::pair{2340, 1080}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    Stop();
    options.width = width;
    options.height = height;
    options.beforeStart = [] { kHandHintDone.Set(1); };
    OpenGarden();
    Until([] {
      return TovinDragControl::Instance && TovinDragControl::Instance->IsCharacterIdleOrIdleWalking();
    });
    ScrollToBoard();
    const Vec2 middle = WindowSize() * Vec2(0.5f, 0.1f);
    for (int drag = 0; drag < 4; ++drag) {
      Drag(middle, middle - Vec2(WindowSize().x * 0.4f, 0), 1.5f);
      Wait(1);
    }
    // The arrows at the left edge point back to the characters.
    Until([this] { return IsVisible("TovinArrowRight") || IsVisible("PellaArrowRight"); }, 20);
    Wait(1);
    EXPECT_TRUE(IsTappable("DusterHolder"));
    for (const char* arrow : {"TovinArrowLeft", "PellaArrowLeft", "TovinArrowRight", "PellaArrowRight"}) {
      if (!IsVisible(arrow)) continue;
      const Rect shown = RectOf(Get(arrow));
      for (const Ref<Selectable>& control : Get("Content").GetAllInChildren<Selectable>()) {
        if (!control->Self().IsActive()) continue;
        EXPECT_FALSE(shown.Contains(RectOf(control->Self()).Centre()))
            << arrow << " over " << control->Self().name;
      }
      EXPECT_FALSE(shown.Contains(CentreOf("DusterHolder"))) << arrow << " over the duster";
      for (const Ref<Collider>& zone : Get("Content").GetAllInChildren<Collider>()) {
        if (!zone->Self().Pointer<IGardenActivities>()) continue;
        EXPECT_FALSE(RectOf(zone->Self()).Contains(shown.Centre())) << arrow << " over " << zone->Self().name;
      }
    }

    const float scrolled = Get("Content").anchoredPosition.x;
    const Vec2 duster = CentreOf("DusterHolder");
    // A small rub where the duster lies: over an arrow it would be the arrow's tap, and the garden would
    // slide away to the character.
    DragAlong({duster, duster + Vec2(20, 0), duster + Vec2(-15, 5), duster + Vec2(10, 0)}, 0.4f);
    Wait(1);
    EXPECT_FLOAT_EQ(Get("Content").anchoredPosition.x, scrolled) << "the garden slid under the duster";
  }
}

}  // namespace
}  // namespace tovin
