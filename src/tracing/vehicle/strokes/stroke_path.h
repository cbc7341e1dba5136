// A letter as the vehicle screen sees it. Points are in the layout's units, from its centre.
#pragma once

#include <vector>

#include "engine/animation/spline.h"
#include "tracing/layout/letter_layout.h"
#include "tracing/vehicle/strokes/extra_points.h"

namespace tovin {

struct StrokePath {
  std::vector<Vec2> dots;  // Never empty.
  Spline spline;           // Through the dots. A stroke of one or two dots has none, and is tapped.

  bool IsTap() const { return spline.Knots().empty(); }
};

struct LetterPaths {
  // The pen for which the dots, buttons and vehicles are drawn.
  static constexpr float kUsualPen = 74;

  std::vector<StrokePath> strokes;
  float penWidth = kUsualPen;

  static LetterPaths Of(const LetterLayout& layout,
                        const std::vector<CurrentPartRelatedData>& extraPoints = {});
  // Whatever stands on the strokes shrinks with a fine pen, but stays easy to see.
  float PropScale() const;
};

// Carries a line of three or more points on beyond its ends, keeping its curve.
std::vector<Vec2> AddAdditionalPointsToTracePoints(std::vector<Vec2> points, int pointsToAddStart = 1,
                                                   int pointsToAddEnd = 1);

}  // namespace tovin
