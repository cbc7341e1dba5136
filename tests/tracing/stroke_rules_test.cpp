/*
 * Checks the classic tracing rules on hand-made data, with no screen. Lines of evenly spaced
 * points serve as strokes and are fed touch by touch to a StrokeTracker, whose answers, head and
 * final Release are compared with distances worked out by hand. The other tests give small masks,
 * strokes, sizes and alphabets to plain functions and share no state.
 */
#include <gtest/gtest.h>

#include "tracing/classic/board/coverage.h"
#include "tracing/classic/rules/stroke_mask.h"
#include "tracing/classic/rules/stroke_tracker.h"
#include "tracing/common/guide_dots.h"
#include "tracing/common/letter_files.h"
#include "tracing/common/traced_letters.h"

namespace tovin {
namespace {

using Step = StrokeTracker::Step;

// From the origin to the right, a point every 2 pixels, with a brush of radius 20.
LetterStroke Line(int points) {
  LetterStroke line;
  for (int index = 0; index < points; ++index) line.points.emplace_back(2 * index, 0);
  // The end lies one step past the last point: Line(100) has its last point at x 198 and ends at
  // 200.
  line.end = {2.f * points, 0};
  line.eraseRadius = 20;
  return line;
}

const StrokeMask kAllFirstStroke{1000, 10, std::vector<uint8_t>(10000, 1)};

void Slide(StrokeTracker& tracker, float toX) {
  for (float x = 0; x <= toX; x += 2) tracker.Touch({x, 0});
}

TEST(StrokeRules, StartsWithinTwoRadiiAndOnlyMovesForwardInReach) {
  const LetterStroke line = Line(100);
  StrokeTracker tracker(line, 1, kAllFirstStroke);
  // Two radii are 40 pixels, so 41 is refused while 40 starts the stroke, with the head at the
  // first point and not under the finger.
  EXPECT_EQ(tracker.Touch({0, 41}), Step::Refused);
  EXPECT_EQ(tracker.Touch({40, 0}), Step::Started);
  EXPECT_EQ(tracker.Head(), Vec2(0, 0));
  EXPECT_EQ(tracker.Touch({160, 0}), Step::Refused);
  EXPECT_EQ(tracker.Touch({60, 0}), Step::Advanced);
  EXPECT_EQ(tracker.Touch({30, 0}), Step::Stayed);
  EXPECT_EQ(tracker.Touch({60, 40}), Step::Refused);
  EXPECT_EQ(tracker.Head(), Vec2(60, 0));
}

TEST(StrokeRules, AcceptsAtNinetyOnePercentAndOtherwiseKeepsItsProgress) {
  const LetterStroke line = Line(200);
  StrokeTracker tracker(line, 1, kAllFirstStroke);
  // The brush inks 10 points ahead of the finger. At 338 that is point 169 + 10, or 180 of 200,
  // with 62 pixels left to the end; at 360 it is 191 points, with 40 pixels left.
  Slide(tracker, 338);  // 90% is inked, and the end is out of reach.
  EXPECT_FALSE(tracker.Release());
  tracker.Touch({360, 0});
  EXPECT_TRUE(tracker.Release());

  const LetterStroke shorter = Line(100);
  StrokeTracker nearTheEnd(shorter, 1, kAllFirstStroke);
  Slide(nearTheEnd, 160);
  EXPECT_TRUE(nearTheEnd.Release());  // 91 points.

  const LetterStroke shortest = Line(90);
  StrokeTracker tooSoon(shortest, 1, kAllFirstStroke);
  Slide(tooSoon, 140);
  EXPECT_FALSE(tooSoon.Release());  // The end is in reach, but 81 of 90 is only 90%.
}

TEST(StrokeRules, DoesNotLeapToTheWayBackBeforeTheFingerTurns) {
  LetterStroke thereAndBack = Line(60);
  for (int index = 0; index < 60; ++index) thereAndBack.points.emplace_back(119 - 2 * index, 1);
  StrokeTracker tracker(thereAndBack, 1, kAllFirstStroke);
  // At y 8 the finger is nearer to the way back at y 1 than to the way out at y 0. Near x 100 a
  // leap would give about point 69 in place of 50.
  for (float x = 0; x <= 100; x += 5) tracker.Touch({x, 8});
  EXPECT_LE(tracker.Reached(), 52);
}

TEST(LetterShapes, HardEdgesComeOutOnePixelWideAndStraightAtAnySize) {
  StrokeMask slope{90, 90, {}};
  // The right edge moves out by one pixel every three rows, a slope of 1/3 that scaling does not
  // change.
  for (int at = 0; at < 90 * 90; ++at) slope.owners.push_back(at % 90 > 10 && at % 90 < 40 + at / 90 / 3.f);
  for (const float density : {1.f, 1.7f, 3.f}) {
    const Coverage shape = Coverage::OfStrokes(slope, 1, density);
    float before = 0;
    for (int y = shape.height / 4; y < shape.height * 3 / 4; ++y) {
      float width = 0;
      int partial = 0;
      // Starting at a quarter of the width leaves out the left edge near column 10, so only the
      // slanting edge is measured.
      for (int x = shape.width / 4; x < shape.width; ++x) {
        width += shape.Row(y)[x] / 255.f;
        partial += shape.Row(y)[x] % 255 != 0;
      }
      EXPECT_LE(partial, 2) << density;
      EXPECT_NEAR(before > 0 ? width - before : 1 / 3.f, 1 / 3.f, 0.15f) << density << " row " << y;
      before = width;
    }
  }
}

TEST(GuideDots, AreSpreadEvenlyAndEndInAnArrowThatPointsTheWay) {
  const std::vector<GuideDot> few = GuideDotsOf(Line(59));
  ASSERT_EQ(few.size(), 3u);
  EXPECT_EQ(few[1].point.x, 2 * 28);
  EXPECT_TRUE(few[2].isArrow && !few[1].isArrow);
  EXPECT_FLOAT_EQ(few[2].degrees, 90);
  EXPECT_EQ(GuideDotsOf(Line(200)).size(), 10u);
}

TEST(LetterScales, FollowTheScreensShape) {
  EXPECT_FLOAT_EQ(LetterScale({400, 700}, 2, ScreenType::Normal), 1);
  EXPECT_NEAR(LetterScale({400, 700}, 1.5f, ScreenType::Normal), 0.833f, 0.001f);
  EXPECT_FLOAT_EQ(LetterScale({500, 700}, 2, ScreenType::Tall), 0.79f);
}

TEST(TaughtLetters, MatchWholeShownFormsAndSkipStrangers) {
  const std::vector<Letter> alphabet{{"C", "C", 1, {}}, {"Ch", "Ch", 2, {}}, {"nga", "ङ", 3, {}}};
  // The result follows the order of the alphabet and not of the list, Ch does not bring in C, and
  // the empty piece after the last slash adds nothing.
  const std::vector<Letter> taught = TaughtLetters(alphabet, "ङ/?/Ch/");
  ASSERT_EQ(taught.size(), 2u);
  EXPECT_EQ(taught[0].load, "Ch");
  EXPECT_EQ(taught[1].load, "nga");
  EXPECT_TRUE(TaughtLetters(alphabet, "").empty());
}

}  // namespace
}  // namespace tovin
