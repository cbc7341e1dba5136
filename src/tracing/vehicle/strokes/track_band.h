#pragma once

#include <vector>

#include "engine/effects/ribbon.h"

namespace tovin {

class Spline;

// A ribbon in its object's own space, so that it grows and shrinks with the letter.
class TrackBand : public Ribbon {
 public:
  float thickness = 1;  // In local units.
  float share = 1;      // Of `thickness`, that is drawn.
  float period = 0;     // The length of one copy of the picture in local units; 0 keeps its proportions.

  static void Describe(Schema& schema);

  // Covers the spline from its start up to `fraction`.
  void Follow(const Spline& spline, float fraction = 1);
  void Draw(Painter& painter) override;

 private:
  std::vector<Vec2> WorldPath() const override;

  std::vector<Vec2> points_;
};

}  // namespace tovin
