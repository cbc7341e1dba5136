#pragma once

#include <functional>
#include <string>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/member_key.h"
#include "engine/core/run.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace tovin {

class Schema;

// The callbacks that come every frame, in their order.
enum class Phase { Frame, Animate, LateFrame, Layout, Count };

// Behaviour attached to an object. To be usable in templates a component lists its fields and handlers
// in a public Describe and says TOVIN_COMPONENT(Name) in its source file: see schema.h.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  virtual ~Component() = default;
  static void Describe(Schema&) {}

  // The object this is attached to. Not available in the constructor.
  Object& Self() const { return *object_; }
  // Disabling deactivates just this component; its routines and calls go on.
  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  // Enabled, on an active object.
  bool IsActive() const { return enabled_ && object_->IsActive() && !IsDestroyed(); }
  // Destroys just this component.
  void Remove();

  // Routines run at once to their first wait and end when the object is deactivated; on an inactive
  // object nothing starts. One started by its method can be stopped by it: Start(&Lion::Greet, name).
  template <class C, class... Params, class... Args>
  RoutineHandle Start(Routine (C::*method)(Params...), Args&&... args) {
    return StartAs(method, (static_cast<C*>(this)->*method)(std::forward<Args>(args)...));
  }
  // Runs any routine on this component, another component's too: screen.Start(lion->Greet(name)).
  RoutineHandle Start(Routine routine) { return StartAs({}, std::move(routine)); }
  RoutineHandle StartAs(MemberKey method, Routine routine);
  void Stop(MemberKey method);
  void StopRoutines();
  bool IsRunning(MemberKey method) const;

  // Delayed calls stack, outlive deactivation and end on destruction. A delay of 0 means the next frame.
  // A method that is a routine is started.
  template <class C, class Result>
  void CallAfter(float delay, Result (C::*method)()) {
    AddCall(method, delay, kOnce, Bound(method));
  }
  void CallAfter(float delay, std::function<void()> call) { AddCall({}, delay, kOnce, std::move(call)); }
  template <class C, class Result>
  void CallEvery(float firstDelay, float period, Result (C::*method)()) {
    AddCall(method, firstDelay, period, Bound(method));
  }
  void CancelCall(MemberKey method);
  void CancelCalls();
  bool IsCallPending(MemberKey method) const;

  // "Type at Canvas/Screen/Object", for messages.
  std::string Place() const;
  // Runs a callback of this component; an exception that leaves it becomes a fault naming the place.
  template <class Callback>
  void Guard(const char* what, Callback&& callback) {
    try {
      callback();
    } catch (...) {
      ReportCurrentException(what + (" of " + Place()));
    }
  }

 protected:
  // Once, when the object is first active: inside Instantiate, with the template's fields set.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  // Once, later than the call that made it active, so an opener can set fields in between.
  virtual void OnFirstFrame() {}
  // Also runs on the way to destruction.
  virtual void OnDeactivate() {}
  virtual void OnDestroy() {}
  // The game lost (true) or regained (false) the player's attention.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  // On a copy, after its described fields were copied and before it is created.
  virtual void OnCopiedFrom(const Component& /*original*/) {}

 private:
  friend class Object;
  friend class Scene;
  static constexpr float kOnce = -1;

  // Every frame while active. A component that does not override one is dropped from that phase.
  virtual void OnFrame() { SkipPhase(Phase::Frame); }
  virtual void OnAnimate() { SkipPhase(Phase::Animate); }
  virtual void OnLateFrame() { SkipPhase(Phase::LateFrame); }  // After routines and tweens.
  virtual void OnLayout() { SkipPhase(Phase::Layout); }

  template <class C, class Result>
  std::function<void()> Bound(Result (C::*method)()) {
    return [self = static_cast<C*>(this), method] {
      if constexpr (std::same_as<Result, Routine>) {
        static_cast<Component*>(self)->Start(method);
      } else {
        (self->*method)();
      }
    };
  }
  void AddCall(MemberKey method, float delay, float period, std::function<void()> call);
  static constexpr unsigned Bit(Phase phase) { return 1u << static_cast<int>(phase); }
  void SkipPhase(Phase phase) { skippedPhases_ |= Bit(phase); }
  void SyncActivity();
  void EndRoutines();
  void RunDestroyCallback();

  Object* object_ = nullptr;
  unsigned skippedPhases_ = 0;
  unsigned listedPhases_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool activated_ = false;
  bool started_ = false;
  bool hostsRoutines_ = false;
  bool removing_ = false;
};

}  // namespace tovin
