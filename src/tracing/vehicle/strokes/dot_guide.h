#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/templates.h"
#include "tracing/vehicle/strokes/stroke_path.h"

namespace tovin {

// Shows the way along a stroke: a row of dots between two arrow buttons, and the hint hand. Each stroke's row
// is a child of its object, named "LineP_" and the stroke's number.
class DotGuide : public Component {
 public:
  static void Describe(Schema& schema);

  // Lays out every stroke's row, hidden, in place of those that are there.
  void SetDotsNew(const LetterPaths& letter);
  // Pops the stroke's dots in one by one.
  Routine Reveal(int stroke);
  // If help is on, the hand runs along the row, or taps on a single dot.
  void ShowHand(const std::vector<Vec2>& dots);
  void HideHand();
  // Hides those of the stroke's dots that lie near the point.
  void CheckForDisableDots(int stroke, Vec2 point, float radius);
  // The dots go, and the buttons play their exit.
  void Dismiss(int stroke);
  void Clear();

 private:
  struct Row {
    std::vector<Ref<Object>> stepDots;
    std::vector<Ref<Object>> buttons;  // At the start and the end; a tap has none.
  };

  Row MakeRow(const StrokePath& stroke, int number, float scale);

  Template _purpleArrowButtonStart;
  Template _purpleArrowButtonEnd;
  Ref<Object> HandObjNew;
  AudioClip _dotEntryAudioClip;
  std::vector<Row> rows_;
};

// A hidden copy of `source`, standing on the stroke at `fraction` and facing along it.
Ref<Object> PlaceOnStroke(const Template& source, Object& parent, const Spline& stroke, float fraction,
                          float scale);

}  // namespace tovin
