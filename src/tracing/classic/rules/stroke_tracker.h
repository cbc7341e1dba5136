#pragma once

#include <vector>

#include "tracing/layout/letter_layout.h"

namespace tovin {

struct StrokeMask;

// The rules of one stroke: it begins at its start mark, only ever moves forward, and counts once the finger
// lifts near its end with more than nine tenths of it inked. Positions are points of the layout.
class StrokeTracker {
 public:
  enum class Step { Refused, Started, Stayed, Advanced };

  // `number` is the stroke's own, from 1. `stroke` must outlive the tracker.
  StrokeTracker(const LetterStroke& stroke, int number, const StrokeMask& mask);

  Step Touch(Vec2 finger);
  // Whether the stroke is accepted. If it is not, it keeps its progress.
  bool Release();

  // How many of the stroke's points have been passed; 0 before it is started.
  int Reached() const { return firstDragDone ? curruntPointIndex + 1 : 0; }
  Vec2 Head() const { return stroke_->points[curruntPointIndex]; }

 private:
  float Tolerance() const { return 2.f * stroke_->eraseRadius; }
  bool MoveToNearestAhead(Vec2 finger);
  int PercentDone() const;

  const LetterStroke* stroke_;
  std::vector<bool> needsInk_;  // For each point: false where an earlier stroke has inked it already.
  int curruntPointIndex = 0;
  bool firstDragDone = false;
  bool foundend = false;
};

}  // namespace tovin
