/*
 * Builds small scenes from markup, lets the layout run and compares the children's rounded
 * positions, joined into one string in child order. Each test first changes the scene, then runs a
 * step or forces the layout, and only then reads positions.
 */
#include "engine/ui/layout/layout.h"

#include "engine/core/strings.h"
#include "engine/text/text.h"
#include "support/scene_test.h"

namespace tovin {
namespace {

class LayoutTest : public SceneTest {
 protected:
  // Three children of 100 by 100 in 600 by 400.
  Object& Group(const std::string& components) {
    return Build("<object name='Group' size='600,400'>" + components +
                 "<repeat count='3'><object name='{i}'/></repeat></object>");
  }

  static std::string Places(const Object& group) {
    std::vector<std::string> places;
    for (const auto& child : group.ChildList()) {
      // Halves round away from zero, so centres at -152.5 and 152.5 read as -153 and 153.
      places.push_back(
          fmt::format("{},{}", std::lround(child->LocalPosition().x), std::lround(child->LocalPosition().y)));
    }
    return Join(places, " ");
  }
};

TEST_F(LayoutTest, GroupsPlaceTheirChildren) {
  // Positions are centres measured from the group's centre. With spacing 20 the row is 3 * 100 + 2
  // * 20 = 340 wide, so it starts at -170 + 50 = -120. Two cells of 295 and a gap of 10 just fit
  // 600; a cell of 700 still gets a column.
  const std::pair<const char*, const char*> cases[] = {
      {"<HorizontalLayout spacing='20'/>", "-120,0 0,0 120,0"},
      {"<HorizontalLayout spacing='-30' align='top-left' padding='-84,0,10,0'/>",
       "-334,140 -264,140 -194,140"},
      {"<HorizontalLayout reverse='true' align='right'/>", "250,0 150,0 50,0"},
      {"<HorizontalLayout spread='true'/>", "-200,0 0,0 200,0"},
      {"<VerticalLayout align='bottom-left' padding='10'/>", "-240,60 -240,-40 -240,-140"},
      {"<GridLayout cellSize='295,50' spacing='10' align='top'/>", "-153,175 153,175 -153,115"},
      {"<GridLayout columns='2' alignLastLine='true'/>", "-50,50 50,50 0,-50"},
      {"<GridLayout columns='2' align='top-left' mirrored='true'/>", "250,150 150,150 250,50"},
      {"<HorizontalLayout spacing='20' align='left' padding='10,0,0,0' mirrored='true'/>",
       "250,0 130,0 10,0"},
      {"<GridLayout rows='2' byColumns='true' align='left'/>", "-250,50 -250,-50 -150,50"},
      {"<GridLayout rows='2' byColumns='true' align='left' mirrored='true'/>", "250,50 250,-50 150,50"},
      {"<GridLayout cellSize='700,100'/>", "0,100 0,0 0,-100"},
  };
  for (const auto& [layout, places] : cases) {
    Object& group = Group(layout);
    Step();
    EXPECT_EQ(Places(group), places) << layout;
  }
}

TEST_F(LayoutTest, AGroupWritesOnlyWhenSomethingChangedAndNotWhileDisabled) {
  Object& group = Group("<HorizontalLayout/>");
  Step();
  // Neither a y set by hand nor a scale makes the group lay out again, so 70 survives until the
  // reordering below.
  group.At("1").anchoredPosition.y = 70;
  group.At("1").scale = {2, 2};
  Step();
  EXPECT_EQ(Places(group), "-100,70 0,0 100,0");
  group.At("1").MoveToFront();
  Step();
  EXPECT_EQ(group.At("1").LocalPosition(), Vec2(100, 0));

  group.Get<LayoutGroup>()->SetEnabled(false);
  // The child order is now 2, 3, 1. Once enabled again, the group centres 3 and 1, while the
  // inactive 2 keeps its old -100.
  group.At("2").SetActive(false);
  Step();
  EXPECT_EQ(Places(group), "-100,0 0,0 100,0");
  group.Get<LayoutGroup>()->SetEnabled(true);
  Step();
  EXPECT_EQ(Places(group), "-100,0 -50,0 50,0");
}

TEST_F(LayoutTest, ElementsCanBeLeftOutOrTakeTheSpareRoom) {
  Object& group = Group("<HorizontalLayout/>");
  group.At("1").Add<LayoutElement>().ignoreLayout = true;
  group.At("2").Add<LayoutElement>().flexible = 1;
  group.At("3").Add<LayoutElement>().preferredWidth = 200;
  Step();
  // Child 3 takes 200 of the 600 and child 2 the other 400, from -300 to 100, which puts its
  // centre at -100.
  EXPECT_EQ(Places(group), "0,0 -100,0 200,0");
  group.sizeDelta.x = 300;
  Step();
  EXPECT_EQ(group.At("2").Size(), Vec2(100, 100));
}

TEST_F(LayoutTest, NestedFittersSettleAtOnceEvenWhileInactive) {
  Object& page = Build(R"(<object name='Page' size='220,10' active='false'>
      <VerticalLayout stretch='true' padding='10'/><SizeFitter height='true'/>
      <object name='Words' size='2000,1'><Text text='one two three four five six seven'/><SizeFitter height='true'/></object>
      <object name='Cells' size='2000,1'><GridLayout/><SizeFitter height='true'/>
        <repeat count='5'><object name='{i}'/></repeat>
      </object>
    </object>)");
  // One call must settle widths before heights: 220 less the padding leaves 200, where five cells
  // need three rows, 300 high. At the old width of 2000 they would fit in one.
  ForceLayout(page);
  EXPECT_NEAR(page.Size().y, 20 + page.Get<Text>("Words")->PreferredHeight(200) + 300, 0.01);
  EXPECT_EQ(Places(page.At("Cells")), "-50,100 50,100 -50,0 50,0 -50,-100");
}

}  // namespace
}  // namespace tovin
