#pragma once

#include <vector>

#include "tracing/vehicle/strokes/stroke_path.h"
#include "tracing/vehicle/themes.h"

namespace tovin {

class TrackBand;

// Lays the road, rails, water or cloud behind the head. What it makes are its object's children.
class TrackLayer : public Component {
 public:
  // The drawing order of a stroke's track, from 1. The order below is free for that stroke's dots.
  static int SortingOrderOf(int stroke);

  // Takes up the track that is there, and shows the model letter if the child's settings ask for it.
  void Prepare(const LetterPaths& letter, const TrackAndTraceData& look);
  void BeginStroke(int stroke, const Spline& spline);
  void ExtendTo(float fraction);
  void MarkTap(int stroke, Vec2 point);
  // Everything swells a little and shrinks to nothing.
  void Vanish();
  void Clear() { Self().DestroyChildren(); }

 private:
  void ShowModel(const StrokePath& stroke);
  Object& MakeCap(const std::string& name, int stroke);

  TrackAndTraceData look_;
  float penWidth_ = 0;
  float width_ = 0;
  Spline _spline;
  std::vector<Ref<TrackBand>> bands_;  // The layers of the stroke being traced.
  Ref<Object> line_Start;
  Ref<Object> line_End;
};

}  // namespace tovin
