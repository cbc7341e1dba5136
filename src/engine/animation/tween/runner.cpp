// Keeps the tweens that are running.
#include <algorithm>

#include "engine/animation/tween/kinds.h"
#include "engine/core/stir.h"

namespace tovin::tween {
namespace {

using Timelines = std::vector<std::shared_ptr<Timeline>>;

// Those that have started are in the order in which they did, so that the latest writes last.
Timelines& running = PerRun<Timelines>();

template <class Action>
void ForTarget(const Target& target, Action action) {
  // Sequences and their steps are matched one by one, each by its own target.
  VisitAll([&](Timeline& timeline) {
    if (timeline.target.object == target.object) action(timeline);
  });
}

template <class Action>
void ForId(std::string_view id, Action action) {
  VisitAll([&](Timeline& timeline) {
    // Without the first test, an empty id would match all the tweens that were never given one.
    if (!id.empty() && timeline.id == id) action(timeline);
  });
}

void Halt(Timeline& timeline) { timeline.paused = true; }
void Resume(Timeline& timeline) { timeline.paused = false; }
void End(Timeline& timeline) { timeline.Kill(); }

}  // namespace

Tween Launch(std::shared_ptr<Timeline> timeline) {
  // May be called from a callback while `Advance` is looping, which is why the loops here go by
  // index and by a count taken beforehand.
  running.push_back(timeline);
  return Tween(timeline);
}

void VisitAll(const std::function<void(Timeline&)>& visit) {
  // Tweens that a visit makes are left alone.
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    Timeline& timeline = *running[i];
    // Steps are reached through their sequence's own `Visit`, so taking them here as well would
    // visit them twice.
    if (!timeline.inSequence && timeline.IsAlive()) timeline.Visit(visit);
  }
}

void Advance(float seconds) {
  // Done before the loop and not within it, so that indices stay valid while callbacks run.
  std::erase_if(running, [](const auto& timeline) { return timeline->inSequence || !timeline->IsAlive(); });
  // Tweens still waiting go behind the started ones, so one whose delay ends now writes after
  // them. Stability keeps the order among those already started.
  std::ranges::stable_partition(running, &Timeline::HasStarted);
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    Timeline& timeline = *running[i];
    // A callback earlier in this loop may have just put the tween into a sequence, so that is
    // tested again.
    if (timeline.paused || timeline.timeScale <= 0 || timeline.inSequence) continue;
    Stir();
    try {
      timeline.Advance(seconds);
    } catch (...) {
      ReportCurrentException("tween");
      // Ended so that it does not throw again on each frame, while the other tweens go on.
      End(timeline);
    }
  }
}

void Kill(Target target) { ForTarget(target, End); }
void Pause(Target target) { ForTarget(target, Halt); }
void Play(Target target) { ForTarget(target, Resume); }
void Kill(std::string_view id) { ForId(id, End); }
void Pause(std::string_view id) { ForId(id, Halt); }
void Play(std::string_view id) { ForId(id, Resume); }

void Complete(Target target) {
  ForTarget(target, [](Timeline& timeline) { timeline.Complete(); });
}

bool IsTweening(Target target) {
  bool found = false;
  // A living sequence also hands over steps that have finished, hence the second look.
  ForTarget(target, [&](Timeline& timeline) { found = found || timeline.IsAlive(); });
  return found;
}

Tween Timer(Target target, float seconds) { return Launch(std::make_shared<Timeline>(target, seconds)); }
Tween Sequence(Target target) { return Launch(std::make_shared<Schedule>(target)); }

Tween Drive(Target target, std::function<Amount()> get, std::function<void(Amount)> set, Amount to,
            float seconds) {
  return Launch(std::make_shared<Glide>(target, Property{std::move(get), std::move(set)}, to, seconds));
}

}  // namespace tovin::tween
