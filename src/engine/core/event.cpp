/*
 * Keeps the listeners of an event in the order they were added and calls those whose owners are
 * alive. Each call is guarded, so an exception in one listener becomes a fault and the rest still
 * run.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace tovin {

void EventBase::AddListener(const Tracked& owner, MemberKey method, std::shared_ptr<void> callback) {
  std::erase_if(listeners_, [](const Listener& listener) { return !listener.owner.IsAlive(); });
  const auto isSame = [&](const Listener& other) {
    return other.owner == owner.GetLife() && other.method == method;
  };
  // An empty key marks a plain callback, which cannot be recognised again, so each one is added.
  if (method != MemberKey() && std::ranges::any_of(listeners_, isSame)) return;
  listeners_.push_back({owner.GetLife(), method, std::move(callback)});
}

void EventBase::Remove(const Tracked* owner) {
  std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == owner->GetLife(); });
}

void EventBase::Remove(const Tracked* owner, MemberKey method) {
  std::erase_if(listeners_, [&](const Listener& listener) {
    return listener.owner == owner->GetLife() && listener.method == method;
  });
}

void EventBase::Clear() { listeners_.clear(); }

bool EventBase::HasListeners() const {
  return std::ranges::any_of(listeners_, [](const Listener& listener) { return listener.owner.IsAlive(); });
}

void EventBase::Dispatch(void (*call)(void*, void*), void* arguments) const {
  // Listeners may add or remove others while they run, which would upset a loop over the list
  // itself. One removed midway is still called this time if its owner lives.
  const std::vector<Listener> snapshot = listeners_;
  for (const Listener& listener : snapshot) {
    if (listener.owner.IsAlive())
      Guarded("event listener", [&] { call(listener.callback.get(), arguments); });
  }
}

}  // namespace tovin
