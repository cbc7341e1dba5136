/*
 * Drives a component from creation through activation to destruction, and passes its routines and
 * delayed calls on to the scheduler. Changes of state meet in SyncActivity, which compares what
 * has been announced to the component with what is now true and runs the callbacks that are due.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/aspect.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace tovin {

void Component::SetEnabled(bool enabled) {
  // During Remove a callback cannot enable the component again.
  enabled_ = enabled && !removing_;
  SyncActivity();
}

// Any callback may change the object's state again, so each step looks afresh.
void Component::SyncActivity() {
  if (IsDestroyed()) return;
  if (!created_ && object_->IsActive()) {
    // Set before the callbacks, so that a nested SyncActivity does not create twice. A disabled
    // component is still created once its object is active.
    created_ = true;
    if (auto* aspect = dynamic_cast<Aspect*>(this)) aspect->Prepare(*this);
    Guard("creation", [this] { OnCreate(); });
  }
  if (activated_ == IsActive()) return;
  activated_ = !activated_;
  if (activated_) {
    Scene::Enlist(*this);
    Guard("activation", [this] { OnActivate(); });
  } else {
    Guard("deactivation", [this] { OnDeactivate(); });
  }
}

void Component::EndRoutines() {
  if (std::exchange(hostsRoutines_, false)) StopRoutines();
}

void Component::RunDestroyCallback() {
  if (IsDestroyed()) return;
  SyncActivity();  // A sibling's deactivation may have destroyed us before our own turn came.
  // Without an OnCreate there is no OnDestroy, and the exchange lets it run only once.
  if (std::exchange(created_, false)) Guard("destruction", [this] { OnDestroy(); });
}

void Component::Remove() {
  if (IsDestroyed() || std::exchange(removing_, true)) return;
  SetEnabled(false);
  RunDestroyCallback();
  MarkDestroyed();
  object_->lookedUp_.clear();
  auto& siblings = object_->components_;
  // Searched for only now, because the callbacks above may have changed the list.
  const auto own = std::ranges::find(siblings, this, &std::unique_ptr<Component>::get);
  Scene::Bury(std::move(*own));
  siblings.erase(own);
}

RoutineHandle Component::StartAs(MemberKey method, Routine routine) {
  // Set first, since the routine runs at once and may itself deactivate the object.
  hostsRoutines_ = true;
  return scheduler::StartRoutine(*this, method, std::move(routine));
}

void Component::Stop(MemberKey method) { scheduler::StopRoutines(*this, method); }
void Component::StopRoutines() { scheduler::StopRoutines(*this, std::nullopt); }
bool Component::IsRunning(MemberKey method) const { return scheduler::IsRoutineRunning(*this, method); }

void Component::AddCall(MemberKey method, float delay, float period, std::function<void()> call) {
  // kOnce becomes an absent period, which the scheduler takes as a single call.
  scheduler::AddCall(*this, method, delay, period == kOnce ? std::nullopt : std::optional(period),
                     std::move(call));
}

void Component::CancelCall(MemberKey method) { scheduler::CancelCalls(*this, method); }
void Component::CancelCalls() { scheduler::CancelCalls(*this, std::nullopt); }
bool Component::IsCallPending(MemberKey method) const { return scheduler::IsCallPending(*this, method); }

std::string Component::Place() const { return TypeName(typeid(*this)) + " at " + object_->Path(); }

}  // namespace tovin
