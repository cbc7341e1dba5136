#include "engine/scene/scene.h"
#include "garden/board/texture_painter.h"
#include "garden_test.h"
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
  Until(DovazEvadOrared::kScreenName);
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

}  // namespace
}  // namespace tovin
