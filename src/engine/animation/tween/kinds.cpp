/*
 * Works out what each kind of tween shows at a given share of its time. The timeline calls `Begin`
 * once, when the delay ends, and `Show` from then on, so starting values are read at that point
 * unless `From` has fixed them sooner. Glides, wobbles and journeys turn the eased share into a
 * value and write it through their property. A schedule turns it into a time of its own and runs
 * or rewinds its steps to that.
 */
#include "engine/animation/tween/kinds.h"

#include <algorithm>
#include <cmath>

namespace tovin::tween {
namespace {

Amount Snapped(Amount amount, bool snaps) {
  const Colour c = amount.channels;
  return snaps ? Colour(std::round(c.r), std::round(c.g), std::round(c.b), std::round(c.a)) : c;
}

}  // namespace

void Glide::MakeRelative() {
  relative_ = true;
  // `Reverse` has already written an absolute start, which has to be written again. With a value
  // of 10 and 5 given, it wrote 5 and now writes 15.
  if (reversed_) Reverse();
}

void Glide::Reverse() {
  reversed_ = true;
  // Read once, since a second call would find the value that the first one wrote.
  if (!origin_) origin_ = property_.get().channels;
  property_.set(relative_ ? *origin_ + given_ : given_);
}

void Glide::StartAt(Amount start) {
  origin_ = start.channels;
  // Written at once, so that the start shows during the delay too.
  property_.set(start);
}

void Glide::Begin() {
  from_ = origin_ ? *origin_ : property_.get().channels;
  to_ = relative_ ? from_ + given_ : given_;
  // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes 20, and
  // the glide runs on to 370.
  if (shortestWay) to_.r = from_.r + std::remainder(to_.r - from_.r, 360.f);
  if (reversed_) std::swap(from_, to_);
}

void Glide::Show(float t, int pass) {
  // Incremental passes carry on where the last one stopped: halfway through pass 2, a linear glide
  // has a progress of 2.5.
  const float progress = Progress(t) + (loop == Tween::Loop::Incremental ? pass : 0);
  const Amount value = Snapped(progress == 1 ? to_ : Lerp(from_, to_, progress), snaps);
  // The two ends of a pass are written even while slow motions are held, so a glide comes to rest
  // exactly.
  if (t > 0 && t < 1 && IsHeld(value.As<Vec2>())) return;
  property_.set(value);
  written_ = value.As<Vec2>();
}

// Until it would be seen to move, unless something else has changed the value since this tween wrote it. What
// may be held is a number or a point, which the first two channels carry.
bool Glide::IsHeld(Vec2 value) const {
  if (!HoldingSlowMotions() || !property_.motion || !written_) return false;
  const Vec2 current = property_.get().As<Vec2>();
  if (current != *written_) return false;
  // Measured from the value last written, so small held steps add up until they would be seen.
  const float change = std::max(std::abs(value.x - current.x), std::abs(value.y - current.y));
  return IsUnseen(*target.object, *property_.motion, change);
}

void Wobble::Begin() {
  // A wobble that begins during another would otherwise take a swung value for rest and leave the
  // object there.
  VisitAll([this](Timeline& timeline) {
    const auto* other = dynamic_cast<Wobble*>(&timeline);
    if (other && !rest_ && other->channel_ == channel_ && other->target.object == target.object)
      rest_ = other->rest_;
  });
  if (!rest_) rest_ = property_.get().As<Vec2>();
}

void Wobble::Show(float t, int) {
  float left = 0;
  // Weights need not add up to 1. With weights 1, 2 and 3 and `t` at 0.5, `left` is 3: the first
  // swing uses up 1 and the second the other 2, so the second offset has just been reached.
  for (const Swing& swing : swings_) left += swing.weight * t;
  Vec2 offset;
  for (const Swing& swing : swings_) {
    offset = Lerp(offset, swing.offset, Progress(left / swing.weight));
    left -= swing.weight;
    if (left <= 0) break;
  }
  property_.set(t >= 1 ? *rest_ : Snapped(*rest_ + offset, snaps));
}

void Journey::Begin() {
  std::vector<Vec2> knots{position_.get().As<Vec2>()};
  // Relative points are all measured from the start and not from one another: 1 and 2 from a start
  // of 5 give 6 and 7.
  for (const Vec2 point : points_) knots.push_back(relative ? knots[0] + point : point);
  route_ = Spline(knots, corners_, resolution);
}

void Journey::Show(float t, int) {
  const float progress = Progress(t);
  position_.set(Snapped(progress >= 1 ? route_.Knots().back() : route_.Position(progress), snaps));
  // A route without length has no direction to face.
  if (facing && route_.Length() > 0) target.object->rotation = route_.Tangent(progress).Angle() + *facing;
}

void Schedule::Insert(float at, std::shared_ptr<Timeline> step) {
  // The frame loop leaves such tweens alone and drops them, so from here on `steps_` keeps the
  // step in being.
  step->inSequence = true;
  if (step->passes < 0) {
    ReportFault("an endless tween cannot be a step of a sequence");
    step->passes = 1;
  }
  duration = std::max(duration, at + step->Span());
  const auto begins = [](const Step& other) { return other.at + other.timeline->delay; };
  // Steps that begin at the same moment stay in the order they were inserted, so the later one
  // writes last.
  const auto place = std::ranges::upper_bound(steps_, at + step->delay, {}, begins);
  steps_.insert(place, {at, std::move(step)});
}

void Schedule::Visit(const std::function<void(Timeline&)>& visit) {
  visit(*this);
  for (const Step& step : std::vector(steps_)) step.timeline->Visit(visit);
}

void Schedule::Show(float t, int pass) {
  const float time = Progress(t) * duration;
  // Time runs backwards when a pass starts over and throughout the odd passes of a yoyo, and steps
  // are then shown without callbacks.
  if (time < shown_ || (loop == Tween::Loop::Yoyo && pass % 2)) return ShowQuietly(t, pass);
  shown_ = time;
  for (size_t i = 0; i < steps_.size() && IsAlive(); ++i) {
    // A step's callback may insert others or kill the sequence. Hence the index, the size read
    // afresh, and a copy that keeps the running step in being.
    const Step step = steps_[i];
    if (!step.timeline->paused) step.timeline->RunTo(time - step.at);
  }
}

void Schedule::ShowQuietly(float t, int) {
  shown_ = Progress(t) * duration;
  // Last to first, so that where steps share a property the earliest has the final word, as it had
  // at that time.
  for (size_t i = steps_.size(); i-- > 0;) steps_[i].timeline->RewindTo(shown_ - steps_[i].at);
}

}  // namespace tovin::tween
