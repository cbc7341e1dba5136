/*
 * Checks how far the garden scrolls to bring a toy into view. The fixture builds six toys in a
 * scrolling content, puts one at a chosen screen x, asks for the snap and compares the scroll
 * offset before and after it. The scroll handler reports a position from 0 to 1, which the fixture
 * turns into canvas units so that margins can be compared directly.
 */
#include "app/scrolling/scroll_handler.h"
#include "garden/screen/back_ground_moving.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

constexpr float kView = 1136;
constexpr float kContent = 4000;
// The content can travel 4000 - 1136 = 2864 units, so a position of 1 stands for an offset of
// 2864.
constexpr float kRange = kContent - kView;

// A garden of toys on a 1136 by 640 screen, one canvas unit to a pixel, scrolled `shown` units in.
class GardenSnap : public SceneTest {
 protected:
  void Open(float content = kContent, float shown = 1000) {
    // Several tests open the garden more than once, and the old one has to go before another is
    // built under the same names.
    if (root) root->Destroy();
    root = &Build(fmt::format(R"(<object name="Canvas"><Canvas/><CanvasScaler/>
        <object name="Garden" anchor="fill">
          <ScrollHandler content="Content" horizontal="true" elastic="false"/>
          <BackGroundMoving _ScrollRect="."/>
          <object name="Content" anchor="left" pivot="left" size="{},640">
            <repeat as="toy,width" values="FootBall,220; WoobleToy,150; BallonStand,180; Plane,500; Slide,330; Bench,260">
              <object name="{{toy}}" anchor="left" pivot="bottom" at="0,-300" size="{{width}},150"/>
            </repeat>
          </object>
        </object>
      </object>)",
                              content));
    Step();
    garden = root->Find("Garden")->Get<BackGroundMoving>().Get();
    // Skipped when the content is no wider than the view, where the divisor would be zero. By
    // default the position is 1000 / 2864, about 0.35.
    if (content > kView) garden->_ScrollRect->SetHorizontalPosition(shown / (content - kView));
    Step();
  }
  // Puts the toy's left edge at that screen x.
  Object& Place(const char* toy, float screenX) {
    Object& object = *garden->Self().FindBelow(toy);
    // The toys' pivot is at their middle, hence the half width. A 220 wide ball at screen x 120
    // with 1000 scrolled in goes to 1000 + 120 + 110 = 1230.
    object.anchoredPosition.x = Offset() + screenX + object.Size().x / 2;
    return object;
  }
  // Holds only for the default content width, as kRange is fixed; the test with a narrower content
  // reads the raw position.
  float Offset() const { return garden->_ScrollRect->Position().x * kRange; }
  float SnapTo(const char* toy, float screenX, bool alignLeft) {
    garden->SnapObjectToScreenEdge(Place(toy, screenX), alignLeft, CharacterName::Tovin);
    Pass(0.6f);
    return Offset();
  }

  Object* root = nullptr;
  BackGroundMoving* garden = nullptr;
};

TEST_F(GardenSnap, AToyInViewIsBroughtInOnlyWhenItIsOneOfTheThreeNearTheLeftEdge) {
  struct Case {
    const char* toy;
    float screenX;
    bool alignLeft;
    float margin;  // 0: the view stays.
  };
  // The view may move either way to reach the margin. The ball at 120 with margin 150 takes the
  // offset from 1000 to 970, while the wobble toy at 140 with margin 100 takes it to 1040.
  constexpr Case kCases[] = {
      {"FootBall", 120, true, 150},
      {"FootBall", 160, true, 0},
      {"FootBall", 120, false, 0},
      // The stand comes in far enough that its balloons, which fan out past its left side, clear the back
      // button.
      {"WoobleToy", 140, true, 100},
      {"BallonStand", 70, true, 220},
      {"BallonStand", 210, true, 220},
      {"BallonStand", 230, true, 0},
      {"Bench", 20, true, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(fmt::format("{} at {}", c.toy, c.screenX));
    Open();
    const float before = Offset();
    const float after = SnapTo(c.toy, c.screenX, c.alignLeft);
    if (c.margin == 0) {
      EXPECT_NEAR(after, before, 0.5f);
    } else {
      EXPECT_NEAR(after, before + c.screenX - c.margin, 0.5f) << "its left edge stands the margin in";
    }
  }
}

TEST_F(GardenSnap, AToyPartlyOffScreenIsBroughtClearOfTheEdgeItIsNearest) {
  struct Case {
    const char* toy;
    float screenX;
    bool alignLeft;
    float leftEdgeAfter;  // Where the toy's left edge stands once the view has moved.
  };
  constexpr float kPlaneWidth = 348;
  // On the right, a toy's right edge ends 100 short of the screen's edge: the bench's left edge
  // goes to 1136 - 260 - 100 = 776. The plane is measured from its middle, 250 in, plus half of
  // 348. The slide stops a further 350 in.
  constexpr Case kCases[] = {
      {"Bench", -100, true, 100},
      {"FootBall", -100, true, 350},
      {"Bench", 1000, false, kView - 260 - 100},
      // The plane's rectangle is wider than the plane: it counts as 348 wide.
      {"Plane", 900, false, kView - kPlaneWidth / 2 - 250 - 100},
      {"Slide", 1000, false, kView - 330 - 100 - 350},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.toy);
    Open();
    const float before = Offset();
    const float after = SnapTo(c.toy, c.screenX, c.alignLeft);
    EXPECT_NEAR(c.screenX - (after - before), c.leftEdgeAfter, 0.5f);
  }
}

TEST_F(GardenSnap, TheViewStopsAtTheGardensEndsAndAGardenNoWiderThanItsViewDoesNotMove) {
  // The bench would need an offset of 100 - 150 = -50, so the view stops at 0. At the other end it
  // would need 2764 + 324 = 3088, past 2864.
  Open(kContent, 100);
  EXPECT_NEAR(SnapTo("Bench", -50, true), 0, 0.5f);
  Open(kContent, kRange - 100);
  EXPECT_NEAR(SnapTo("Bench", 1100, false), kRange, 0.5f);

  Open(kView);
  SnapTo("Bench", 1100, false);
  EXPECT_EQ(garden->_ScrollRect->Position().x, 0);
  EXPECT_EQ(Faults(), "");
}

TEST_F(GardenSnap, AScrollPastEitherEndIsHeldAtThatEnd) {
  Open();
  Object& content = *garden->_ScrollRect->content;
  // Moves the content directly, past what a scroll allows; the handler has two frames to bring it
  // back.
  content.anchoredPosition.x = 300;
  Step(2);
  EXPECT_EQ(garden->_ScrollRect->Position().x, 0);
  content.anchoredPosition.x = -kRange - 300;
  Step(2);
  EXPECT_EQ(garden->_ScrollRect->Position().x, 1);
}

TEST_F(GardenSnap, WithoutAToyNothingMoves) {
  Open();
  const float before = Offset();
  garden->SnapObjectToScreenEdge(nullptr, true, CharacterName::Pella);
  Pass(0.6f);
  EXPECT_EQ(Offset(), before);
}

}  // namespace
}  // namespace tovin
