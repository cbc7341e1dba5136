/*
 * Turns elapsed seconds into a pass and a share of it, shows that moment and tells the listeners.
 * `RunTo` goes forward and announces start, updates and end, while `RewindTo` goes back silently
 * and clears the flags that would stop a replay.
 */
#include "engine/animation/tween/timeline.h"

#include <algorithm>

namespace tovin::tween {
namespace {

// Keeps rounding from making a tween a frame late.
constexpr double kSlackSeconds = 1e-4;

}  // namespace

void Callback::operator()() const {
  if (owner_.IsAlive()) Guarded("tween callback", call_);
}

bool Timeline::IsAlive() const {
  return !killed_ && !finished_ && target.object && !target.component.GetLife().HasEnded();
}

void Timeline::Complete() {
  // An endless tween is completed at the end of the pass it is in.
  if (passes < 0) passes = pass_ + 1;
  RunTo(delay + static_cast<double>(duration) * passes + 1);
}

Timeline::Position Timeline::PositionAt(double time) const {
  const double run = std::max(time - delay, 0.0);
  // A duration of zero has to be caught before the division below.
  if (duration <= 0 || (passes >= 0 && run + kSlackSeconds >= static_cast<double>(duration) * passes)) {
    return {std::max(passes - 1, 0), 1, true};
  }
  const int pass = static_cast<int>((run + kSlackSeconds) / duration);
  // The slack can round up into a pass that has not quite begun, where the share would fall below
  // zero.
  return {pass, Clamp01(static_cast<float>(run / duration - pass)), false};
}

// Any callback or setter may kill the tween or destroy its target, hence the repeated checks.
void Timeline::RunTo(double time) {
  elapsed_ = time;
  if (!IsAlive() || time + kSlackSeconds < delay) return;
  if (!std::exchange(announced_, true)) Announce(Tween::Moment::Start);
  // Rewinding leaves `started_` set, so a replay keeps its original starting values.
  if (IsAlive() && !std::exchange(started_, true)) Begin();

  const Position now = PositionAt(time);
  // A long frame may span several passes. Each is shown to its end, so a sequence misses none of
  // its steps.
  while (pass_ < now.pass && IsAlive()) {
    Show(Directed(pass_, 1), pass_);
    ++pass_;
    if (IsAlive()) ShowQuietly(Directed(pass_, 0), pass_);
  }
  if (IsAlive()) Show(Directed(now.pass, now.share), now.pass);
  Announce(Tween::Moment::Update);
  if (!now.atEnd) return;
  if (!IsAlive()) return;
  // Set before the announcement, so that end listeners already find the tween no longer alive.
  finished_ = true;
  Announce(Tween::Moment::End);
}

void Timeline::RewindTo(double time) {
  const Position then = PositionAt(time);
  const bool beforeStart = time <= delay;
  if (!announced_ || (then.atEnd && !beforeStart)) return;
  finished_ = false;
  announced_ = !beforeStart;
  pass_ = beforeStart ? 0 : then.pass;
  if (IsAlive()) ShowQuietly(beforeStart ? 0 : Directed(then.pass, then.share), pass_);
}

void Timeline::Announce(Tween::Moment moment) {
  for (size_t i = 0; i < listeners_.size(); ++i) {
    const bool wanted = moment == Tween::Moment::End ? static_cast<bool>(target.object) : IsAlive();
    // A copy, since the callback may add listeners.
    if (wanted && listeners_[i].moment == moment) Callback(listeners_[i].callback)();
  }
}

}  // namespace tovin::tween
