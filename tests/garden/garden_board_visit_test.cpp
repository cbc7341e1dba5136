#include <algorithm>

#include "engine/scene/scene.h"
#include "garden/board/texture_painter.h"
#include "garden_test.h"

namespace tovin {
namespace {

// The painting board at the garden's right end, played with as a child would.
class GardenBoardVisit : public GardenTest {
 protected:
  // Drags the garden sideways, slowly enough not to fling it, until the whole board is in view.
  Rect ScrollToBoard() {
    const Vec2 window = WindowSize();
    for (int drag = 0; drag < 12; ++drag) {
      const Rect board = RectOf(Get("DrawingBoard"));
      if (board.min.x >= 0 && board.Max().x <= window.x) return RectOf(Get("_texturePainter"));
      const float off = std::clamp(board.Centre().x - window.x / 2, -window.x * 0.6f, window.x * 0.6f);
      const Vec2 from{window.x / 2 + off / 2, window.y * 0.1f};
      Drag(from, from - Vec2(off, 0), 1.5f);
      Wait(1);
    }
    ADD_FAILURE() << "the board never came into view";
    return {};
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
