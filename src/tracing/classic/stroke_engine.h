#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"
#include "tracing/classic/rules/stroke_tracker.h"

namespace tovin {

class AudioSource;
class LetterBoard;
class Particles;
class Riders;
class StrokeGuide;
struct Touch;

// Takes the child through the strokes of the letter on the board, in order: reads the fingers, asks the
// StrokeTracker, and has the ink, the dots and the rider follow in the same frame.
class StrokeEngine : public Component {
 public:
  Event<> letterTouched;       // Its first stroke has been started.
  Event<int, int> strokeDone;  // With that stroke's number, and how many the letter has.
  Event<> letterDone;

  static void Describe(Schema& schema);

  // Does nothing while the board is empty.
  void StartLetter();
  void StopTracing();
  // The stroke that is taking input, from 1; 0 while none is.
  int OpenStroke() const { return tracker_ ? curruntPart : 0; }
  // The colour of that stroke in the letter's mask; -1 is the current stroke.
  Rgba GetCurruntCheckColor(int part) const;

 private:
  void OnFrame() override;

  const LetterStroke& Stroke() const;
  Routine ChangePartPressed(int partId);
  void ShowStroke();
  void OpenForInput();
  void ShowProgress();
  Routine TraceByKey();
  void MouseDownCall(const Touch& touch);
  StrokeTracker::Step TouchAt(Vec2 finger);
  void MouseUpCall();
  void Refuse();
  void PointToTheStart();
  void PlayTracingAudioNew();
  Routine RemoveStepPixels();
  void FillAgainStepPixels();

  Ref<LetterBoard> board;
  Ref<StrokeGuide> guide;
  Ref<Riders> riders;
  Ref<Particles> tracePart;
  Ref<AudioSource> thisSource;
  std::vector<AudioClip> traceClips;
  AudioClip traceLast;
  AudioClip wrongStart;

  std::optional<StrokeTracker> tracker_;
  int curruntPart = 0;
  std::optional<int> TracingFingerId;  // The first finger to make ink has the stroke until it lifts.
  bool calledMouseUp = true;
  bool beesaidno = false;
  int TraceAudioCnt = 0;
  bool isTraceSoundPlaying = false;
};

}  // namespace tovin
