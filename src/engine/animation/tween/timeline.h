#pragma once

#include <optional>
#include <string>

#include "engine/animation/tween.h"

namespace tovin::tween {

// The timing of one tween: delay, loops and callbacks. Subclasses say what it shows at each moment;
// this class alone is a timer.
class Timeline {
 public:
  Timeline(Target subject, float seconds) : target(std::move(subject)), duration(seconds) {}
  virtual ~Timeline() = default;

  Target target;
  float duration;
  float delay = 0;
  int passes = 1;
  Tween::Loop loop = Tween::Loop::Restart;
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  std::optional<Curve> curve;
  std::string id;
  float timeScale = 1;
  bool paused = false;
  bool snaps = false;
  bool inSequence = false;

  void Listen(Tween::Moment moment, Callback callback) {
    listeners_.push_back({moment, std::move(callback)});
  }
  // With the delay. An endless tween counts as one pass.
  float Span() const { return delay + duration * (passes < 0 ? 1 : passes); }
  bool HasStarted() const { return started_; }
  bool IsAlive() const;
  void Kill() { killed_ = true; }
  void Complete();
  void Advance(float seconds) { RunTo(elapsed_ + seconds * timeScale); }
  // Moves forward to a time, calling back on the way.
  void RunTo(double time);
  // Shows a time already passed, calling nothing, and lets the tween run again from there.
  void RewindTo(double time);
  // Calls `visit` for this and for all steps within it.
  virtual void Visit(const std::function<void(Timeline&)>& visit) { visit(*this); }

 protected:
  float Progress(float t) const {
    return curve ? curve->At(t * curve->Duration()) : Eased(ease, t, overshoot);
  }
  // Once, when the delay ends.
  virtual void Begin() {}
  // `t` is the share of the duration, not yet eased.
  virtual void Show(float /*t*/, int /*pass*/) {}
  // Shows a moment without calling back, when time runs backwards.
  virtual void ShowQuietly(float t, int pass) { Show(t, pass); }

 private:
  struct Position {
    int pass;
    float share;
    bool atEnd;
  };
  struct Listener {
    Tween::Moment moment;
    Callback callback;
  };

  Position PositionAt(double time) const;
  float Directed(int pass, float share) const {
    return loop == Tween::Loop::Yoyo && pass % 2 ? 1 - share : share;
  }
  void Announce(Tween::Moment moment);

  std::vector<Listener> listeners_;
  double elapsed_ = 0;
  int pass_ = 0;
  bool started_ = false;
  bool announced_ = false;
  bool finished_ = false;
  bool killed_ = false;
};

// Hands a new tween to the frame loop.
Tween Launch(std::shared_ptr<Timeline> timeline);

}  // namespace tovin::tween
