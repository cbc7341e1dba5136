/*
 * Checks the geometry beneath letter tracing without running the game: the curve formulas and the
 * splines, then the parser that turns a document's named markers into strokes. The layout tests
 * write their markers as short text, which LayoutText expands to JSON and Parse reads, while the
 * refusal test calls the parser directly to see its reasons. Expected positions have the
 * document's middle as origin and y pointing up, so a marker at 100 50 comes out as (-100, 150).
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/core/strings.h"
#include "engine/effects/ribbon.h"
#include "support/scene_test.h"
#include "tracing/layout/curve_formulas.h"
#include "tracing/layout/curves.h"
#include "tracing/layout/letter_layout.h"

namespace tovin {
namespace {

// "start1 100 50; end1 100 350" as the layout of a 401 by 400 document.
std::string LayoutText(std::string_view markers) {
  std::vector<std::string> layers;
  for (const std::string& marker : SplitList(markers, ';')) {
    const std::vector<std::string> words = SplitList(marker, ' ');
    const int x = std::stoi(words[1]), y = std::stoi(words[2]);
    // Each marker becomes a box 5 wide and high around its position: 100 50 gives [98,48,103,53].
    layers.push_back(
        fmt::format(R"({{"name":"{}","rect":[{},{},{},{}]}})", words[0], x - 2, y - 2, x + 3, y + 3));
  }
  return R"({"documentSize":{"x":401,"y":400},"layers":[)" + Join(layers, ",") + "]}";
}

// Only for layouts that should be accepted. A refusal first reports its reason through EXPECT_EQ,
// and then value() throws, which ends the test.
LetterLayout Parse(std::string_view markers) {
  std::string problem;
  const std::optional<LetterLayout> layout = LetterLayout::Parse(LayoutText(markers), problem);
  EXPECT_EQ(problem, "");
  return layout.value();
}

TEST(Curves, EachKindOfSplineBendsInItsOwnWayThroughTheSamePoints) {
  const std::vector<Vec2> points{{0, 0}, {0, 4}, {16, 4}, {16, 0}};
  // Halfway lies in the middle of the second of three pieces, between (0, 4) and (16, 4). The
  // uniform spline gives (9*4 + 9*4) / 16 = 4.5 there. The others weigh the short outer pieces
  // against the long middle one and bulge higher.
  const std::pair<SplineType, float> heights[] = {
      {SplineType::Centripetal, 4 + 4 / 3.f}, {SplineType::Chordal, 7.2f}, {SplineType::Catmullrom, 4.5f}};
  for (const auto& [type, height] : heights) {
    const SplineCurve curve(points, false, type);
    EXPECT_LT(Distance(curve.GetPoint(0.5f), {8, height}), 1e-3f);
    for (int i = 0; i < 4; ++i) EXPECT_LT(Distance(curve.GetPoints(3)[i], points[i]), 1e-3f);
  }
  const SplineCurve ring(points, true, SplineType::Catmullrom, 1);
  // The closed curve has four pieces, so 0.875 is halfway along the last, from (16, 0) back to (0,
  // 0). With tension 1 it dips to -1, where 0.5 would give -0.5.
  EXPECT_LT(Distance(ring.GetPoint(0.875f), {8, -1}), 1e-3f);
  EXPECT_EQ(ring.GetPoint(1), points[0]);
  EXPECT_EQ(CubicBezierCurve(points[0], points[1], points[2], points[3]).GetPoint(0.5f), Vec2(8, 3));
  // 0.5625*16 + 0.375*32 + 0.0625*64 = 9 + 12 + 4 = 25.
  EXPECT_EQ(curve_interpolations::QuadraticBezier(0.25f, 16.f, 32.f, 64.f), 25);
  EXPECT_EQ(curve_interpolations::CatmullRom(0.5f, points[0], points[1], points[2], points[3]),
            Vec2(8, 4.5f));
}

TEST(Curves, TwoPointsMakeAnEvenLineAndFewerOrRepeatedOnesDoNoHarm) {
  const SplineCurve line({{0, 0}, {30, 40}});
  // Entry 2 of five equal parts is two fifths of the length of 50.
  EXPECT_NEAR(line.GetLengths(5)[2], 20, 1e-3f);
  EXPECT_NEAR(line.GetLength(), 50, 1e-3f);
  EXPECT_EQ(line.GetPoints(0), std::vector{Vec2(0, 0)});
  EXPECT_NEAR(SplineCurve({{0, 0}, {0, 0}, {30, 40}}).GetLength(), 50, 1);
  EXPECT_EQ(SplineCurve({Vec2(3, 4)}).GetPoint(0.5f), Vec2(3, 4));
  EXPECT_EQ(SplineCurve({}).GetLength(), 0);
}

using CurvesPreview = SceneTest;

TEST_F(CurvesPreview, DrawsThroughItsChildrenAndTakesItsLinesWithIt) {
  Object& preview = Build(R"(<object name="Preview"><CurvePreview/></object>)");
  for (int i = 0; i < 6; ++i) Object::Create("Point", &preview).SetWorldPosition(Vec2(i, i % 2));
  Step(2);
  EXPECT_LT(Distance(Scene::Find("ChordalSpline")->Get<Line>()->points.back(), {5, 1}), 1e-3f);
  EXPECT_EQ(Scene::Find("CubicBezierCurve_0")->Get<Line>()->points.back(), Vec2(3, 1));
  // Six children are enough for one Bezier curve, through points 0 to 3. A second would start at
  // point 3 and need a point 6.
  EXPECT_FALSE(Scene::Find("CubicBezierCurve_1"));
  preview.Destroy();
  EXPECT_FALSE(Scene::Find("ChordalSpline"));
}

TEST(LetterLayout, AStrokeRunsFromItsStartThroughItsMiddlePointsInFileOrderToJustShortOfItsEnd) {
  const LetterLayout layout =
      Parse("end1.png 100 351; part1-9 100 150; part1-2 100 250; start1 100 50; start-1 9 9; note 0 0");
  ASSERT_EQ(layout.strokes.size(), 1u);
  const LetterStroke& stroke = layout.strokes[0];
  // The line is 301 long and is cut into 150 steps of about 2.007. The end itself is left out, so
  // the last point lies one step before it.
  ASSERT_EQ(stroke.points.size(), 150u);
  EXPECT_EQ(stroke.points.front(), Vec2(-100, 150));
  EXPECT_EQ(stroke.end, Vec2(-100, -151));
  EXPECT_NEAR(Distance(stroke.points.back(), stroke.end), 2, 0.1f);
  EXPECT_EQ(stroke.eraseRadius, 90);
}

TEST(LetterLayout, FixedPointsTapsAndBrushesBelongToTheirOwnStrokes) {
  const LetterLayout layout = Parse(
      "start1 100 50; part1-1 20 200; fixpart1-1 150 200; end1 100 350; tap2 300 60; part7-1 0 0;"
      "box1-40 0 0; box1-60 0 0; box-90 0 0; box2--1 0 0; line-base 0 350; pen-74 0 0");
  ASSERT_EQ(layout.strokes.size(), 2u);
  const LetterStroke &curve = layout.strokes[0], &dot = layout.strokes[1];
  EXPECT_EQ(curve.fixedPoints, std::vector{Vec2(-50, 0)});
  EXPECT_LT(Distance(curve.points[curve.points.size() / 2], {-50, 0}), 2);
  // Half of the 60 in box1-60, and not the 20 that box1-40 would give.
  EXPECT_EQ(curve.eraseRadius, 30);
  EXPECT_EQ(dot.eraseRadius, 67);
  EXPECT_EQ(dot.points, std::vector{Vec2(100, 140)});
  EXPECT_EQ(dot.start, dot.tap);
  EXPECT_EQ(layout.lines.base, -150);
  EXPECT_EQ(layout.penWidth, 74);
}

TEST(LetterLayout, WhatCouldNotBeTracedIsRefusedWithItsReason) {
  // Each text is paired with a piece of the reason expected for it. The gap case names stroke 3
  // although the next tap has a huge number. In the last "leaves" case all markers lie inside the
  // document, and it is the curve between the two upper ones that bulges over the edge.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "parse error"},
      {"[1]", "array"},
      {R"({"documentSize":{"x":9,"y":9},"layers":[{"name":"tap1","rect":[1,1]}]})", "out of range"},
      {R"({"documentSize":{"x":1e30,"y":9},"layers":[{"name":"tap1","rect":[1,1,1,1]}]})", "too large"},
      {LayoutText("start 5 5; part1-1 9 9"), "no stroke"},
      {LayoutText("start1 5 5; end1 90 90; start1 7 7"), "twice"},
      {LayoutText("tap1 5 5; tap2 9 9; tap2000000000 7 7"), "stroke 3 has neither"},
      {LayoutText("start1 200 200; end1 90 90"), "stroke 1 has neither"},
      {LayoutText("start1 5 5; end1 5 5"), "too short"},
      {LayoutText("start1 5 5; end1 10 5"), "too short"},
      {LayoutText("start1 5 5; end1 402 5"), "outside"},
      {LayoutText("start1 5 5; end1 5 5; tap1 5 -9"), "leaves"},
      {LayoutText("start1 90 300; part1-1 90 1; part1-2 300 1; end1 300 300"), "leaves"},
      {LayoutText("tap1 5 5; box1-x 0 0"), "brush"},
  };
  for (const auto& [text, reason] : cases) {
    std::string problem;
    EXPECT_FALSE(LetterLayout::Parse(text, problem)) << text;
    EXPECT_TRUE(Contains(problem, reason)) << text << "\n" << problem;
  }
}

// A digit or a letter beyond plain Latin leaves the whole name as it is, so B1 keeps its capital.
TEST(LetterLayout, OnlyPlainLatinNamesAreLowerCasedInFileNames) {
  EXPECT_EQ(LayoutFileId("Ch"), "ch");
  EXPECT_EQ(LayoutFileId("B1"), "B1");
  EXPECT_EQ(LayoutFileId("Ñ"), "Ñ");
}

}  // namespace
}  // namespace tovin
