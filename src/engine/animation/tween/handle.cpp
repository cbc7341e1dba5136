/*
 * Carries out the settings and controls that callers chain on a tween's handle. The handle holds
 * its timeline weakly, so a tween that has ended turns these calls into no-ops instead of
 * dangling. Settings pass through `Change`, which checks that the tween is alive and of a kind
 * that has the setting, and edits it on the spot. The calls that build a sequence share the
 * schedule's `duration` and `lastAppended`, so their order decides where steps land.
 */
#include "engine/animation/tween/kinds.h"

namespace tovin {

using tween::Glide;
using tween::Journey;
using tween::Schedule;
using tween::Timeline;

// The locked pointer keeps the timeline in being while `edit` runs. A dead tween is passed over in
// silence, a living one of the wrong kind is reported. The report can follow `target.object`,
// since being alive includes having one.
template <class Kind, class Edit>
Tween Tween::Change(Edit edit) const {
  const auto timeline = timeline_.lock();
  if (!timeline || !timeline->IsAlive()) return *this;
  if (auto* kind = dynamic_cast<Kind*>(timeline.get())) {
    edit(*kind);
  } else {
    ReportFault("a setting that does not suit the tween on " + timeline->target.object->Path());
  }
  return *this;
}

Tween Tween::Ease(tovin::Ease ease, float overshoot) const {
  return Change<Timeline>([&](Timeline& timeline) {
    timeline.ease = ease;
    timeline.overshoot = overshoot;
    // `Progress` prefers a curve to an ease, so a curve set earlier would hide this one.
    timeline.curve.reset();
  });
}

Tween Tween::Ease(const Curve& curve) const {
  return Change<Timeline>([&](Timeline& timeline) { timeline.curve = curve; });
}

Tween Tween::Delay(float seconds) const {
  return Change<Timeline>([&](Timeline& timeline) { timeline.delay = seconds; });
}

Tween Tween::From() const {
  return Change<Glide>([](Glide& glide) { glide.Reverse(); });
}

Tween Tween::From(tween::Amount start) const {
  return Change<Glide>([&](Glide& glide) { glide.StartAt(start); });
}

Tween Tween::Relative() const {
  // A journey resolves its points when it begins, so a flag is enough there. Other kinds go on to
  // the glide's version, which reports those that are not glides.
  if (dynamic_cast<Journey*>(timeline_.lock().get())) {
    return Change<Journey>([](Journey& journey) { journey.relative = true; });
  }
  return Change<Glide>([](Glide& glide) { glide.MakeRelative(); });
}

Tween Tween::Loops(int passes, Loop kind) const {
  return Change<Timeline>([&](Timeline& timeline) {
    // Zero passes would put the tween at its end as soon as its delay was over. A negative count
    // means endless.
    timeline.passes = passes == 0 ? 1 : passes;
    timeline.loop = kind;
  });
}

Tween Tween::Snap() const {
  return Change<Timeline>([](Timeline& timeline) { timeline.snaps = true; });
}

Tween Tween::ShortestWay() const {
  return Change<Glide>([](Glide& glide) { glide.shortestWay = true; });
}

Tween Tween::FaceForward(float degrees) const {
  return Change<Journey>([&](Journey& journey) { journey.facing = degrees; });
}

Tween Tween::Resolution(int stepsPerSegment) const {
  return Change<Journey>([&](Journey& journey) { journey.resolution = stepsPerSegment; });
}

Tween Tween::Id(std::string_view id) const {
  return Change<Timeline>([&](Timeline& timeline) { timeline.id = id; });
}

Tween Tween::TimeScale(float scale) const {
  return Change<Timeline>([&](Timeline& timeline) { timeline.timeScale = scale; });
}

Tween Tween::Listen(Moment moment, tween::Callback callback) const {
  // `Change` calls the edit at most once, so the callback can be moved out of the capture.
  return Change<Timeline>([&](Timeline& timeline) { timeline.Listen(moment, std::move(callback)); });
}

Tween Tween::Insert(float atSeconds, const Tween& step) const {
  const auto timeline = step.timeline_.lock();
  // The step was launched when it was made and would run by itself if its sequence is already
  // dead.
  if (!IsAlive()) step.Kill();
  if (!timeline) return *this;
  return Change<Schedule>([&](Schedule& schedule) { schedule.Insert(atSeconds, timeline); });
}

Tween Tween::Append(const Tween& step) const {
  // With a duration of 2, a step of 1.5 seconds begins at 2 and stretches the sequence to 3.5. A
  // `Join` after it begins at 2 as well.
  Change<Schedule>([](Schedule& schedule) { schedule.lastAppended = schedule.duration; });
  return Join(step);
}

Tween Tween::Join(const Tween& step) const {
  float at = 0;
  Change<Schedule>([&](Schedule& schedule) { at = schedule.lastAppended; });
  return Insert(at, step);
}

Tween Tween::AppendWait(float seconds) const {
  return Change<Schedule>([&](Schedule& schedule) {
    // The wait counts as the last thing appended: a `Join` next begins along with it, an `Append`
    // after it.
    schedule.lastAppended = schedule.duration;
    schedule.duration += seconds;
  });
}

Tween Tween::AppendCallback(tween::Callback callback) const {
  // A timer of no length reaches its end at the first moment that gets to it, and leaves the
  // sequence's duration as it was.
  return Change<Schedule>(
      [&](Schedule& schedule) { Append(tween::Timer(schedule.target, 0).Then(callback)); });
}

void Tween::Pause() const {
  Change<Timeline>([](Timeline& timeline) { timeline.paused = true; });
}

void Tween::Play() const {
  Change<Timeline>([](Timeline& timeline) { timeline.paused = false; });
}

void Tween::Kill() const {
  // This sets a flag and no more. The frame loop drops the timeline later, so a tween may be
  // killed from its own callback.
  if (const auto timeline = timeline_.lock()) timeline->Kill();
}

void Tween::Complete() const {
  Change<Timeline>([](Timeline& timeline) { timeline.Complete(); });
}

bool Tween::IsAlive() const {
  const auto timeline = timeline_.lock();
  return timeline && timeline->IsAlive();
}

// A tween still waiting out its delay counts as playing.
bool Tween::IsPlaying() const { return IsAlive() && !timeline_.lock()->paused; }

Wait Tween::operator co_await() const {
  // Killing the tween ends the wait just as finishing does, while pausing prolongs it. The handle
  // is copied because the wait may outlast this one.
  return Until([tween = *this] { return !tween.IsAlive(); });
}

}  // namespace tovin
