/*
 * Turns a stroke into a row of dots and makes the last an arrow along the final pair of points; a
 * stroke with fewer than three points and no fixed ones gets a single dot.
 */
#include "tracing/common/guide_dots.h"

#include <algorithm>

namespace tovin {
namespace {

constexpr int kFewestDots = 3;
constexpr int kPointsToADot = 20;

void EndWithArrow(std::vector<GuideDot>& dots, Vec2 from, Vec2 to) {
  dots.back().isArrow = true;
  dots.back().degrees = (to - from).Angle() + 90;
}

}  // namespace

std::vector<GuideDot> GuideDotsOf(const LetterStroke& stroke) {
  std::vector<GuideDot> dots;
  if (const std::vector<Vec2>& fixed = stroke.fixedPoints; !fixed.empty()) {
    for (const Vec2 point : fixed) dots.push_back({point});
    if (fixed.size() > 1) EndWithArrow(dots, fixed[fixed.size() - 2], fixed.back());
    return dots;
  }

  const std::vector<Vec2>& points = stroke.points;
  if (std::ssize(points) < kFewestDots) return {{stroke.tap.value_or(stroke.start)}};
  // 100 points give 5 dots in runs of 20, each near the middle of its run: indexes 9, 29, 49, 69
  // and 89. The arrow's direction comes from points 98 and 99.
  const int count = std::max<int>(kFewestDots, std::ssize(points) / kPointsToADot);
  const int run = std::ssize(points) / count;
  for (int dot = 1; dot <= count; ++dot) dots.push_back({points[std::max(0, dot * run - run / 2 - 1)]});
  EndWithArrow(dots, points[count * run - 2], points[count * run - 1]);
  return dots;
}

}  // namespace tovin
