#include "engine/render/canvas.h"
#include "garden/screen/back_ground_moving.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

constexpr float kLayer4 = 40;
constexpr float kLayer2 = -80;
constexpr float kLayer1 = -190;
constexpr float kGround = -300;

// The garden's four floors with their colliders, a toy standing on the deck at x 2000, and the two pieces of
// decor.
class GardenDecor : public SceneTest {
 protected:
  GardenDecor() {
    Build(R"(<object name="Canvas"><Canvas/><CanvasScaler/>
        <object name="Garden" anchor="fill">
          <BackGroundMoving _Layer4RectTransform="Content/Layer4" _Layer2RectTransform="Content/Layer2"
              _Layer1RectTransform="Content/Layer1" bgLayer="Content/BGLayer"/>
          <object name="Content" anchor="left" pivot="left" size="4000,640">
            <repeat as="floor,y" values="Layer4,40; Layer2,-80; Layer1,-190; BGLayer,-300">
              <object name="{floor}" anchor="fill-x" pivot="top" at="0,{y}" size="0,24"><BoxCollider trigger="true"/></object>
            </repeat>
            <object name="Slide" anchor="left" pivot="bottom" at="2000,-190" size="300,60"><BoxCollider/></object>
            <object name="MushRoom" anchor="left" pivot="bottom" size="100"><Canvas sorting="NewCC 24"/></object>
            <object name="Flower" anchor="left" pivot="bottom" size="80,120"><Canvas sorting="NewCC 24"/></object>
          </object>
        </object>
      </object>)");
    Step();
  }
  // Lets go of the piece at that anchored place, as the end of a drag does.
  Object& Drop(const char* name, Vec2 at) {
    BackGroundMoving& garden = *BackGroundMoving::Instance;
    Object& piece = *garden.Self().FindBelow(name);
    piece.anchoredPosition = at;
    PointerEvent finger;
    finger.pressed = piece;
    finger.dragged = piece;
    finger.world = piece.WorldPosition();
    garden.OnPointerDown(finger);
    garden.ObjectBeginDragging(finger);
    garden.ObjectEndDrag(finger);
    Pass(0.7f);
    return piece;
  }
  static int Order(const Object& piece) { return piece.Get<Canvas>()->sorting.order; }
};

TEST_F(GardenDecor, APieceSettlesOnTheFloorItWasDroppedAboveInItsOrder) {
  struct Case {
    const char* piece;
    Vec2 at;
    Vec2 settled;
    int order;
  };
  const Case kCases[] = {
      // Left of 300 it comes to 300 first; on the lawn it stands a little lower, the flower on its edge.
      {"MushRoom", {200, kGround + 10}, {300, kGround - 20}, 24},
      {"Flower", {800, kGround + 10}, {800, kGround}, 24},
      // Above the deck, on the deck; above it but over a toy, in front of everything on the lawn.
      {"MushRoom", {900, kLayer1 + 40}, {900, kLayer1}, 18},
      {"MushRoom", {2000, kLayer1 + 80}, {2000, kGround - 20}, 24},
      // On the high terrace at its left end, far back and staying.
      {"MushRoom", {320, kLayer4 + 60}, {320, kLayer4}, 6},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("{} at {},{}", c.piece, c.at.x, c.at.y));
    const Object& piece = Drop(c.piece, c.at);
    EXPECT_NEAR(piece.anchoredPosition.x, c.settled.x, 0.5f);
    EXPECT_NEAR(piece.anchoredPosition.y, c.settled.y, 0.5f);
    EXPECT_EQ(Order(piece), c.order);
  }
}

TEST_F(GardenDecor, OnlyTheTwoPiecesOfDecorAreEverMoved) {
  Object& slide = *BackGroundMoving::Instance->Self().FindBelow("Slide");
  const Vec2 before = slide.anchoredPosition;
  PointerEvent finger;
  finger.pressed = slide;
  finger.dragged = slide;
  finger.world = slide.WorldPosition() + Vec2(1, 1);
  BackGroundMoving::Instance->OnPointerDown(finger);
  BackGroundMoving::Instance->ObjectDragging(finger);
  BackGroundMoving::Instance->ObjectEndDrag(finger);
  Pass(0.5f);
  EXPECT_EQ(slide.anchoredPosition, before);
}

}  // namespace
}  // namespace tovin
