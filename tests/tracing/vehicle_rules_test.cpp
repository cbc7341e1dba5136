/*
 * Checks the rules beneath the vehicle game without playing a letter. Layouts, extra points and
 * splines are built by hand and compared with exact places. The movers are put into small scenes,
 * some written as markup, and are then stepped frame by frame or called directly.
 */
#include <set>

#include "support/scene_test.h"
#include "tracing/vehicle/ride/path_movers.h"
#include "tracing/vehicle/strokes/stroke_path.h"
#include "tracing/vehicle/strokes/stroke_progress.h"
#include "tracing/vehicle/themes.h"

namespace tovin {
namespace {

using VehicleRules = SceneTest;

TEST_F(VehicleRules, BengaliAndHungarianCycleThroughThreeThemes) {
  for (const char* code : {"BN", "HU"}) {
    ThemeCycle themes(code);
    for (int cycle = 0; cycle < 3; ++cycle) {
      // Three draws that equal a set of three mean that no theme came twice within a cycle; their
      // order is left free.
      const std::set<TraceTheme> shown{themes.Draw(), themes.Draw(), themes.Draw()};
      EXPECT_EQ(shown, (std::set{TraceTheme::Train, TraceTheme::Water, TraceTheme::Plane})) << code;
    }
  }
}

TEST_F(VehicleRules, ExtraPointsLengthenAStrokeAtEitherEnd) {
  LetterLayout layout;
  layout.strokes.push_back(
      {.start = {-30, 0}, .end = {150, 0}, .fixedPoints = {{0, 0}, {40, 0}, {80, 0}, {120, 0}}});
  const struct {
    int atStart, atEnd;
    size_t dots;
    float from, to;
  } cases[] = {{1, 1, 4, 0, 120}, {3, 2, 7, -80, 160}, {0, 1, 4, 40, 120}, {0, 0, 4, 0, 120}};
  // The points stand 40 apart, and a count of 1 leaves an end as it is. With 3 and 2, two dots
  // come before 0 and one after 120: 4 + 2 + 1 = 7, from -80 to 160. A 0 at the start alone moves
  // the first knot to 40 but keeps four dots.
  for (const auto& each : cases) {
    const StrokePath path = LetterPaths::Of(layout, {{1, each.atStart, each.atEnd}}).strokes[0];
    EXPECT_EQ(path.dots.size(), each.dots);
    EXPECT_EQ(path.spline.Knots().front().x, each.from);
    EXPECT_EQ(path.spline.Knots().back().x, each.to);
  }
  layout.strokes[0].fixedPoints.resize(2);
  EXPECT_TRUE(LetterPaths::Of(layout).strokes[0].IsTap());
}

TEST_F(VehicleRules, RelatedLanguagesShareTheirExtraPoints) {
  ExtraPoints data;
  data.manualDataForFuntracing = {{"EN", {{true, {{"Q", {{2, 1, 3}}}}}}},
                                  {"HI", {{false, {{"अ", {{1, 2, 2}}}}}}}};
  EXPECT_EQ(data.GetPointsDataForLetter("DE", "Q", true).size(), 1u);
  EXPECT_EQ(data.GetPointsDataForLetter("MR", "अ", false).size(), 1u);
  EXPECT_TRUE(data.GetPointsDataForLetter("EN", "Q", false).empty());
  EXPECT_TRUE(data.GetPointsDataForLetter("ES", "Q", true).empty());
}

TEST_F(VehicleRules, TrailersKeepTheirDistanceAcrossTheEndOfALoopedPath) {
  Object& line = Object::Create("Line");
  SplineMover& mover = Object::Create("Engine", line).Add<SplineMover>();
  mover.splinePath = {{0, 0}, {10, 0}};
  mover.trailerPrefab = Template("start_end_sprite");
  mover.numberOfTrailers = 3;
  Step();
  mover.UpdateLeadObject(0.15f);
  std::vector<float> places;
  for (const Ref<Object>& child : line.Children()) {
    if (child->name == "trailer") places.push_back(std::round(child->anchoredPosition.x * 10) / 10);
  }
  // The lead stands at 0.15 of 10, which is 1.5. The trailers follow 1 apart at 0.5, -0.5 and
  // -1.5, and the last two wrap to 9.5 and 8.5; the farthest comes first among the children.
  EXPECT_EQ(places, (std::vector{8.5f, 9.5f, 0.5f}));
  mover.SetNumberOfTrailers(-2);
  EXPECT_EQ(line.ChildCount(), 1);
}

TEST_F(VehicleRules, TheLooserDragRuleCountsASlantingDragInFull) {
  StrokeProgress progress(Spline({{0, 0}, {50, 0}, {100, 0}}), 20);
  for (const Vec2 refused : {Vec2(1, 0), Vec2(2, 10), Vec2(-10, 0)})
    EXPECT_FALSE(progress.SmoothMove(refused, 2));
  // This drag is 10 long, though only 6 of it runs along the line, and all 10 count: 10 of 100 is
  // 0.1, so the refused drags added nothing.
  EXPECT_TRUE(progress.SmoothMove({6, 8}, 2));
  EXPECT_NEAR(progress.Fraction(), 0.1f, 1e-3f);
}

TEST_F(VehicleRules, APathFollowerDrawsItsFollowerAlongAndCanBePausedAndStopped) {
  Object& scenery = Build(R"(<object>
      <PathFollower pathPoints="From, To" moved="Kite" targetToFollow="Tail" movementDuration="1" isLooped="false"/>
      <object name="From"/><object name="To" at="100,0"/><object name="Kite"/><object name="Tail" at="-10,0"/>
    </object>)");
  PathFollower& follower = *scenery.Get<PathFollower>();
  // A reference, so each check below reads the kite's present place.
  const Vec2& kite = scenery.At("Kite").anchoredPosition;
  Step(31);
  follower.PausePath();
  Step(30);
  EXPECT_NEAR(kite.x, 50, 4);
  EXPECT_GT(scenery.At("Tail").anchoredPosition.x, 0);
  follower.ResumePath();
  // About half of the one-second way is left, some 30 steps, so 40 are enough to reach the end.
  Step(40);
  EXPECT_NEAR(kite.x, 100, 0.01f);
  follower.StopPath();
  EXPECT_EQ(kite, Vec2());
}

TEST_F(VehicleRules, AChainSettlesAtItsSpacingBehindItsLeader) {
  Object& leader = Build(R"(<object at="100,0">
      <TrailingChain pathPoints="0,0; -10,0; -20,0" targetDist="10" smoothSpeed="0.1" targetDir="."/>
    </object>)");
  TrailingChain& chain = *leader.Get<TrailingChain>();
  chain.StartAnimation();
  EXPECT_LT(chain.segmentPoses[1].x, 0);
  // A single call moves the chain only part of the way; repeated calls bring it to 100 - 10 and
  // 100 - 20.
  for (int step = 0; step < 120; ++step) chain.StartAnimation();
  EXPECT_NEAR(chain.segmentPoses[1].x, 90, 0.1f);
  EXPECT_NEAR(chain.segmentPoses[2].x, 80, 0.1f);
}

}  // namespace
}  // namespace tovin
