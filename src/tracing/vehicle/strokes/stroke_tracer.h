#pragma once

#include <optional>

#include "engine/core/event.h"
#include "tracing/vehicle/strokes/stroke_path.h"
#include "tracing/vehicle/strokes/stroke_progress.h"
#include "tracing/vehicle/themes.h"

namespace tovin {

class AudioSource;
class DotGuide;
class TrackLayer;
class VehicleLion;
struct PointerEvent;

// Takes the child through a letter's strokes, one after another. Its object's space is the letter's.
class StrokeTracer : public Component {
 public:
  Event<> letterComplete;

  static void Describe(Schema& schema);

  // Forgets the letter before, however far it had got. `scale` is what the letter is shown at.
  void Prepare(const LetterPaths& letter, const TrackAndTraceData& look, const ThemeSpecificData& theme,
               float scale);
  // Arms the first stroke.
  void Begin();
  // Stops where it is, leaving only the track.
  void Abandon();

  const LetterPaths& Letter() const { return letter_; }
  // From 1; 0 before the first stroke and after the last.
  int CurrentPart() const { return curruntPart; }
  float Fraction() const { return progress_.Fraction(); }
  bool CanDrag() const { return canDrag_; }

  void TraceContinue(const PointerEvent& drag);
  // In place of TraceContinue, for a surface that follows the looser rule of StrokeProgress::SmoothMove.
  void SmoothMove_Object(const PointerEvent& drag);
  void TraceEnd(const PointerEvent& release);
  void OnPointerDownOnOnPoint(const PointerEvent& press);

 private:
  void OnFrame() override;
  const StrokePath& Stroke() const { return letter_.strokes[curruntPart - 1]; }
  Routine TraceByKey();
  void EndKeyTrace();
  Routine ChangePartPressed(int part);
  void SetUpStroke();
  Routine DotPlaceAndHandAnim();
  void TraceStart(int finger);
  void UpdateObjectPosition();
  void ShowEffects(bool moving);
  void Release(int finger);
  void LetGo();
  void RemoveStepPixels();

  Ref<DotGuide> guide_;
  Ref<TrackLayer> track_;
  Ref<VehicleLion> lion_;
  Ref<Object> CurrentPointObj;
  Ref<Object> _arrowHelpParticle;
  Ref<Object> _currentParticle;
  Ref<AudioSource> DragAudioSource;
  AudioClip UsertraceEnd;
  float touchRadius_ = 100;        // Round the head, in the screen's units whatever the letter's size.
  float minDragThreshold = 0.02f;  // In world units.

  LetterPaths letter_;
  StrokeProgress progress_;
  float reach_ = 0;
  int curruntPart = 0;
  bool canDrag_ = false;
  bool IsOnlyOneTracePoint = false;
  bool keyTraced_ = false;     // The key has drawn the stroke, which ends on the next frame.
  std::optional<int> finger_;  // The last one that was on the head; a resting palm does not disturb it.
  Vec2 lastMousePosition;
};

}  // namespace tovin
