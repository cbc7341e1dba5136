/*
 * Leads the child through a letter one stroke at a time. Each frame the touches go to
 * MouseDownCall or MouseUpCall, and a position in the board's units goes through TouchAt to the
 * tracker, whose answer moves ink, dots, rider and sound. An accepted lift runs RemoveStepPixels,
 * which opens the next stroke through ChangePartPressed or raises letterDone. tracker_ is the gate
 * for input: it is empty between strokes, and neither touch nor key is taken while it is.
 */
#include "tracing/classic/stroke_engine.h"

#include "app/audio/bg_music_controller.h"
#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/particles.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"
#include "home/flow/close_handle.h"
#include "tracing/classic/board/letter_board.h"
#include "tracing/classic/board/riders.h"
#include "tracing/classic/board/stroke_guide.h"

namespace tovin {
namespace {

constexpr float kTouchMargin = 40;  // Round the letter's picture.
constexpr float kTraceSoundGap = 0.2f;
// With stops off, so that a finger that bounces as it lifts does not spoil the next stroke.
constexpr float kStrokeGap = 0.2f;
// A pressed key draws a letter's height in a second and a half.
constexpr float kKeyTraceSpeed = 0.66f;
constexpr float kKeyTraceTick = 0.03f;

}  // namespace

TOVIN_COMPONENT(StrokeEngine);

void StrokeEngine::Describe(Schema& schema) {
  schema.Field("board", &StrokeEngine::board)
      .Field("guide", &StrokeEngine::guide)
      .Field("riders", &StrokeEngine::riders)
      .Field("tracePart", &StrokeEngine::tracePart)
      .Field("thisSource", &StrokeEngine::thisSource)
      .Field("traceClips", &StrokeEngine::traceClips)
      .Field("traceLast", &StrokeEngine::traceLast)
      .Field("wrongStart", &StrokeEngine::wrongStart);
}

void StrokeEngine::StartLetter() {
  if (!board->Letter()) return;
  riders->TracingSpineAnimation();
  Start(&StrokeEngine::ChangePartPressed, 1);
}

void StrokeEngine::StopTracing() {
  // Routines go first: one still waiting in ChangePartPressed would otherwise open a stroke again
  // after the tracker is gone.
  StopRoutines();
  tracker_.reset();
  guide->Clear();
  riders->Hide();
  tracePart->emitting = false;
}

const LetterStroke& StrokeEngine::Stroke() const { return board->Letter()->layout.strokes[curruntPart - 1]; }

Rgba StrokeEngine::GetCurruntCheckColor(int part) const {
  return board->Letter() ? board->Letter()->strokeMask.KeyOf(part == -1 ? curruntPart : part) : Rgba();
}

Routine StrokeEngine::ChangePartPressed(int partId) {
  curruntPart = partId;
  ShowStroke();
  if (!ChildSettings::allowStopBetween) co_await Seconds(kStrokeGap);
  OpenForInput();
}

// Starts the same stroke over: the ink goes back to none of its points and a new tracker drops the
// progress, with no pause before input.
void StrokeEngine::FillAgainStepPixels() {
  ShowStroke();
  OpenForInput();
}

void StrokeEngine::ShowStroke() {
  board->ShowInk({curruntPart - 1, 0});
  riders->BeginStroke(Stroke(), board->MarkScale());
  guide->DotPlaceAndHandAnim(Stroke(), curruntPart, board->MarkScale());
}

void StrokeEngine::OpenForInput() {
  // The tracker keeps a pointer to this stroke, which belongs to the board's letter, so that
  // letter must stay in place while the tracker exists.
  tracker_.emplace(Stroke(), curruntPart, board->Letter()->strokeMask);
  TracingFingerId.reset();
  calledMouseUp = true;
}

void StrokeEngine::OnFrame() {
  if (!tracker_ || !Session::isTouchAvailable) return;
  if (KeyboardMode::isKeyBoardNavigation && keys::PressDown() && !TracingFingerId &&
      !IsRunning(&StrokeEngine::TraceByKey))
    Start(&StrokeEngine::TraceByKey);
  // The lift may have come while the field took no input.
  if (TracingFingerId && !Input::FindTouch(*TracingFingerId)) MouseUpCall();
  for (const Touch& touch : Input::Touches()) {
    // With no tracing finger, value_or gives the touch's own id, so any finger passes; once finger
    // 2 has the stroke, finger 3 is skipped. An accepted lift leads to an empty tracker_, hence
    // the test for each touch.
    if (!tracker_ || TracingFingerId.value_or(touch.fingerId) != touch.fingerId) continue;
    touch.Lifted() ? MouseUpCall() : MouseDownCall(touch);
  }
}

// With no finger to trace with, a press of the key draws the open stroke at a child's pace.
Routine StrokeEngine::TraceByKey() {
  const LetterStroke& stroke = Stroke();
  const float stride = kKeyTraceSpeed * kKeyTraceTick * board->Letter()->layout.size.y;
  int point = tracker_->Reached();
  while (tracker_ && point < std::ssize(stroke.points)) {
    if (CloseHandle::IsHeld() || TracingFingerId) co_return;
    // Without this, MouseUpCall would take the lift at the end for a repeat and return.
    calledMouseUp = false;
    TouchAt(stroke.points[point]);
    const Vec2 from = stroke.points[point];
    // Goes on by at least one point and stops at the last one, so the stroke's end is touched
    // however long the stride. With points 4 apart and a stride of 10 it goes from point 0 to
    // point 3, which is 12 away.
    while (++point < std::ssize(stroke.points) - 1 && Distance(stroke.points[point], from) < stride) {
    }
    co_await Seconds(kKeyTraceTick);
  }
  if (tracker_) MouseUpCall();
}

void StrokeEngine::MouseDownCall(const Touch& touch) {
  if (CloseHandle::IsHeld() || IsRunning(&StrokeEngine::TraceByKey)) return;
  // True for the first touch after a lift or an opening. It is used up before the bounds test, so
  // a finger that lands outside the letter and slides in gets no hint.
  const bool pressed = std::exchange(calledMouseUp, false);
  const Vec2 finger = board->Surface().ToLocal(MainCamera().ScreenToWorld(touch.position));
  const Vec2 size = board->Letter()->layout.size;
  if (!Rect{-size / 2, size}.Grown(Vec2::All(kTouchMargin)).Contains(finger)) return;
  const bool unstarted = tracker_->Reached() == 0;
  const StrokeTracker::Step step = TouchAt(finger);
  if (step != StrokeTracker::Step::Stayed) TracingFingerId = touch.fingerId;
  if (step == StrokeTracker::Step::Refused && pressed && unstarted) PointToTheStart();
}

// A child who puts her finger down anywhere but the stroke's start hears that something is wanted, and the
// hand shows her where.
void StrokeEngine::PointToTheStart() {
  PlaySound(wrongStart);
  guide->ShowTheWayAgain();
}

StrokeTracker::Step StrokeEngine::TouchAt(Vec2 finger) {
  using Step = StrokeTracker::Step;
  // If 4 points were passed before the touch and 7 after it, the dots at points 4, 5 and 6 are
  // cleared.
  const int before = tracker_->Reached();
  const Step step = tracker_->Touch(finger);
  if (step == Step::Refused) {
    Refuse();
    return step;
  }
  if (step == Step::Started && curruntPart == 1) letterTouched();
  for (int index = before; index < tracker_->Reached(); ++index) {
    guide->CheckForDisableDots(Stroke().points[index], Stroke().eraseRadius);
  }
  ShowProgress();
  PlayTracingAudioNew();
  return step;
}

void StrokeEngine::ShowProgress() {
  guide->HideHand();
  board->ShowInk({curruntPart - 1, tracker_->Reached()});
  riders->MoveTo(tracker_->Head());
  tracePart->Self().anchoredPosition = tracker_->Head();
  tracePart->emitting = true;
}

void StrokeEngine::Refuse() {
  if (!std::exchange(beesaidno, true) && RiderBee::instance) RiderBee::instance->SayNo();
}

void StrokeEngine::PlayTracingAudioNew() {
  if (!ChildSettings::SoundIsOn() || isTraceSoundPlaying) return;
  // traceClips must not be empty. Three clips play in the order 0, 1, 2, 0, with at least 0.2 s
  // between starts.
  AudioPlayer::PlayOneShotAudio(thisSource, traceClips[TraceAudioCnt]);
  TraceAudioCnt = (TraceAudioCnt + 1) % traceClips.size();
  isTraceSoundPlaying = true;
  CallAfter(kTraceSoundGap, [this] { isTraceSoundPlaying = false; });
}

void StrokeEngine::MouseUpCall() {
  if (std::exchange(calledMouseUp, true)) return;
  TracingFingerId.reset();
  tracePart->emitting = false;
  if (tracker_->Release()) {
    Start(&StrokeEngine::RemoveStepPixels);
  } else if (!ChildSettings::allowStopBetween) {
    // With stops allowed, neither branch runs and the tracker keeps its progress for the next
    // touch.
    FillAgainStepPixels();
  }
}

Routine StrokeEngine::RemoveStepPixels() {
  // Emptied first, so that no touch reaches the finished stroke during the wait for the next
  // frame, and OpenStroke() is 0 for those who hear strokeDone.
  tracker_.reset();
  PlaySound(traceLast);
  board->ShowInk({curruntPart, 0});
  guide->Clear();
  co_await NextFrame();

  const int totalParts = board->Letter()->StrokeCount();
  riders->EndStroke();
  if (RiderBee::instance) RiderBee::instance->Happy();
  strokeDone(curruntPart, totalParts);
  if (curruntPart < totalParts) {
    co_await ChangePartPressed(curruntPart + 1);
  } else {
    letterDone();
  }
}

}  // namespace tovin
