/*
 * Runs a letter as a chain of strokes. ChangePartPressed sets a stroke up, shows its dots and
 * opens it to dragging; pointer events or the key then push progress_ along, and the head, the
 * track and the effects follow it. A stroke ends in RemoveStepPixels, which starts
 * ChangePartPressed for the next one, until the number passes the last stroke and letterComplete
 * fires. Prepare must come before Begin. The finger_ field says who holds the head, and drags are
 * ignored until canDrag_ is set.
 */
#include "tracing/vehicle/strokes/stroke_tracer.h"

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/keys.h"
#include "app/settings/child_settings.h"
#include "engine/audio/audio_source.h"
#include "engine/effects/particles.h"
#include "engine/input/pointer.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"
#include "tracing/vehicle/lion/vehicle_lion.h"
#include "tracing/vehicle/strokes/dot_guide.h"
#include "tracing/vehicle/strokes/track_layer.h"

namespace tovin {
namespace {

constexpr float kReactionSeconds = 1.1f;
constexpr float kHandDelay = 0.1f;
// The key draws a stroke in fifty steps, one every few hundredths of a second.
constexpr float kKeyTraceStep = 0.02f;
constexpr float kKeyTraceSeconds = 0.03f;
constexpr int kKeyFinger = -100;  // Stands for the key, so that a real finger can take the stroke over.

}  // namespace

TOVIN_COMPONENT(StrokeTracer);

void StrokeTracer::Describe(Schema& schema) {
  schema.Field("guide", &StrokeTracer::guide_)
      .Field("track", &StrokeTracer::track_)
      .Field("lion", &StrokeTracer::lion_)
      .Field("head", &StrokeTracer::CurrentPointObj)
      .Field("arrowHelp", &StrokeTracer::_arrowHelpParticle)
      .Field("dragSource", &StrokeTracer::DragAudioSource)
      .Field("strokeEndClip", &StrokeTracer::UsertraceEnd)
      .Field("touchRadius", &StrokeTracer::touchRadius_)
      .Field("minDragThreshold", &StrokeTracer::minDragThreshold);
}

void StrokeTracer::Prepare(const LetterPaths& letter, const TrackAndTraceData& look,
                           const ThemeSpecificData& theme, float scale) {
  Abandon();
  letter_ = letter;
  // From screen units to the letter's: at a scale of 0.5 a radius of 100 becomes 200, which is
  // again 100 on the screen.
  reach_ = touchRadius_ / scale;
  track_->Prepare(letter, look);
  guide_->SetDotsNew(letter);
  DragAudioSource->clip = theme.DragClip;
  CurrentPointObj->scale = Vec2::All(letter.PropScale());
  Destroy(_currentParticle);
  _currentParticle = theme.Particle.Instantiate(CurrentPointObj);
}

void StrokeTracer::Begin() { Start(&StrokeTracer::ChangePartPressed, 1); }

void StrokeTracer::Abandon() {
  StopRoutines();
  LetGo();
  // A stroke that the key has just finished is forgotten too, or the next frame would end it in
  // the new letter.
  canDrag_ = IsOnlyOneTracePoint = keyTraced_ = false;
  curruntPart = 0;
  guide_->Clear();
  CurrentPointObj->SetActive(false);
}

Routine StrokeTracer::ChangePartPressed(int part) {
  if (part > 1) co_await Seconds(kReactionSeconds);
  if (part > std::ssize(letter_.strokes)) {
    // Reset before the event, so that a handler that asks for CurrentPart gets 0.
    curruntPart = 0;
    guide_->Clear();
    letterComplete();
    co_return;
  }
  curruntPart = part;
  SetUpStroke();
  co_await DotPlaceAndHandAnim();
}

void StrokeTracer::SetUpStroke() {
  const StrokePath& stroke = Stroke();
  IsOnlyOneTracePoint = stroke.IsTap();
  // A tap gets a spline of its first dot alone, so that Head and IsOnHead work for it as well. The
  // new object also puts the progress back to the start.
  progress_ = StrokeProgress(stroke.IsTap() ? Spline({stroke.dots.front()}) : stroke.spline, reach_);
  // Has to come before the first ExtendTo, which draws on the spline, bands and caps made here. A
  // tap gets a mark instead of a trail.
  if (!stroke.IsTap()) track_->BeginStroke(curruntPart, stroke.spline);
  CurrentPointObj->anchoredPosition = progress_.Head();
  CurrentPointObj->rotation = progress_.Heading().Angle();
  CurrentPointObj->SetActive(true);
  ShowEffects(false);
  // Must follow ShowEffects(false), which turns the arrow on for a stroke that is not at its end.
  _arrowHelpParticle->SetActive(false);
}

Routine StrokeTracer::DotPlaceAndHandAnim() {
  co_await lion_->ComeInIfOutside();
  co_await guide_->Reveal(curruntPart);
  // Drags count from here on, after the dots are out. A tap does not wait for this.
  canDrag_ = true;
  co_await Seconds(kHandDelay);
  lion_->OpenLetter();
  // A finger may have taken hold during the delay; the hand that TraceStart hid would then come
  // back.
  if (!finger_) guide_->ShowHand(Stroke().dots);
}

// With no finger to trace with, a press of the key drives the head along the open stroke.
void StrokeTracer::OnFrame() {
  // Cleared as it is read, so that the stroke is ended once.
  if (std::exchange(keyTraced_, false)) return EndKeyTrace();
  if (!KeyboardMode::IsOn() || !canDrag_ || finger_ || !keys::PressDown()) return;
  if (!IsRunning(&StrokeTracer::TraceByKey)) Start(&StrokeTracer::TraceByKey);
}

Routine StrokeTracer::TraceByKey() {
  if (!IsOnlyOneTracePoint) {
    TraceStart(kKeyFinger);
    lastMousePosition = progress_.Head();
    // Fifty steps of 0.02 may add up to slightly less than 1. The limit leaves room for one more,
    // and the min below keeps it on the spline.
    for (float along = kKeyTraceStep; !progress_.FoundEnd() && along < 1 + kKeyTraceStep;
         along += kKeyTraceStep) {
      co_await Seconds(kKeyTraceSeconds);
      // A real finger has taken the head, perhaps even let go again. The stroke is now its own, so
      // keyTraced_ stays false.
      if (finger_ != kKeyFinger) co_return;
      const Vec2 point = Stroke().spline.Position(std::min(along, 1.f));
      if (progress_.ProcessDragMovement(point, point - lastMousePosition)) UpdateObjectPosition();
      lastMousePosition = point;
    }
  }
  keyTraced_ = true;  // Ended outside this routine, because ending the stroke stops every routine.
}

void StrokeTracer::EndKeyTrace() {
  if (IsOnlyOneTracePoint) {
    track_->MarkTap(curruntPart, progress_.Head());
    return RemoveStepPixels();
  }
  // Does nothing if a finger took over since the last step, as finger_ is then no longer the
  // key's.
  Release(kKeyFinger);
}

// A finger that came down too early, or beside the head, takes hold as soon as it is on it.
void StrokeTracer::TraceContinue(const PointerEvent& drag) {
  if (!canDrag_ || IsOnlyOneTracePoint) return;
  const Vec2 point = drag.LocalTo(Self());
  const bool isOnHead = progress_.IsOnHead(point);
  // The newest finger to touch the head becomes its holder. One that already holds it stays the
  // holder when it strays off.
  if (finger_ != drag.fingerId) {
    if (!isOnHead) return;
    TraceStart(drag.fingerId);
    // Where the finger was before this drag, so that its first movement counts in full.
    lastMousePosition = Self().ToLocal(drag.world - drag.worldDelta);
  }
  if (!isOnHead) {
    ShowEffects(false);
    DragAudioSource->Stop();
  } else if (progress_.ProcessDragMovement(point, point - lastMousePosition)) {
    UpdateObjectPosition();
  }
  // Kept up to date off the head too, so that a finger coming back is not credited with the whole
  // way round.
  lastMousePosition = point;
}

// The finger need not be on the head here. Movement and threshold are both turned from world units
// into the letter's, so the threshold means the same at each size.
void StrokeTracer::SmoothMove_Object(const PointerEvent& drag) {
  if (!canDrag_ || IsOnlyOneTracePoint) return;
  TraceStart(drag.fingerId);
  const float scale = Self().WorldScale().x;
  if (progress_.SmoothMove(drag.worldDelta / scale, minDragThreshold / scale)) UpdateObjectPosition();
}

void StrokeTracer::TraceStart(int finger) {
  finger_ = finger;
  guide_->HideHand();
  // SmoothMove_Object comes here on every drag, so a clip that is already playing is left to run.
  if (ChildSettings::MusicIsOn() && !DragAudioSource->IsPlaying()) DragAudioSource->Play();
}

void StrokeTracer::UpdateObjectPosition() {
  CurrentPointObj->anchoredPosition = progress_.Head();
  CurrentPointObj->rotation = progress_.Heading().Angle();
  track_->ExtendTo(progress_.Fraction());
  ShowEffects(true);
}

void StrokeTracer::ShowEffects(bool moving) {
  _arrowHelpParticle->SetActive(!moving && !progress_.FoundEnd());
  for (const Ref<Particles>& layer : _currentParticle->GetAllInChildren<Particles>())
    layer->emitting = moving;
}

void StrokeTracer::TraceEnd(const PointerEvent& release) { Release(release.fingerId); }

// The stroke is done if the head had reached its end when the finger, or the key, let go.
void StrokeTracer::Release(int finger) {
  // Other fingers may lift without ending the stroke.
  if (finger_ != finger) return;
  LetGo();
  ShowEffects(false);
  // Short of the end the stroke stays open, and the next finger goes on from where the head
  // stands.
  if (!progress_.FoundEnd()) return;
  // FoundEnd is content with a little over 0.98 of the way; this fills in the rest of the track.
  track_->ExtendTo(1);
  RemoveStepPixels();
}

void StrokeTracer::LetGo() {
  finger_.reset();
  DragAudioSource->Stop();
}

void StrokeTracer::OnPointerDownOnOnPoint(const PointerEvent& press) {
  if (!IsOnlyOneTracePoint || !progress_.IsOnHead(press.LocalTo(Self()))) return;
  track_->MarkTap(curruntPart, progress_.Head());
  RemoveStepPixels();
}

void StrokeTracer::RemoveStepPixels() {
  StopRoutines();  // A tap may come while its dot is still being shown.
  // Stops a second tap or a further drag from ending the same stroke again during the pause before
  // the next one.
  canDrag_ = IsOnlyOneTracePoint = false;
  if (curruntPart < std::ssize(letter_.strokes)) lion_->SetTovinWinningAnimation();
  PlaySound(UsertraceEnd);
  guide_->Dismiss(curruntPart);
  CurrentPointObj->SetActive(false);
  // Has to come after StopRoutines, which would stop it as well. Until the pause is over,
  // curruntPart still names the finished stroke.
  Start(&StrokeTracer::ChangePartPressed, curruntPart + 1);
}

}  // namespace tovin
