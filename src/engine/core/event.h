#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/member_key.h"
#include "engine/core/ref.h"

namespace tovin {

// The bookkeeping that all events share, whatever their arguments.
class EventBase {
 public:
  EventBase() = default;
  // Listeners stay with the event they were added to.
  EventBase(const EventBase&) {}
  EventBase& operator=(const EventBase&) { return *this; }

  // Removes every listener of that owner, or only the given method.
  void Remove(const Tracked* owner);
  void Remove(const Tracked* owner, MemberKey method);
  void Clear();
  bool HasListeners() const;

 protected:
  void AddListener(const Tracked& owner, MemberKey method, std::shared_ptr<void> callback);
  void Dispatch(void (*call)(void* callback, void* arguments), void* arguments) const;

 private:
  struct Listener {
    Life owner;
    MemberKey method;
    std::shared_ptr<void> callback;
  };
  std::vector<Listener> listeners_;
};

// A multicast event. Raising it calls a snapshot of the listeners in the order they were added; a
// listener ends with its owner. A static one is declared with PerRun:
//   static inline Event<int>& OnScore = PerRun<Event<int>>();
template <class... Args>
class Event : public EventBase {
 public:
  using Callback = std::function<void(Args...)>;

  void Add(const Tracked* owner, Callback callback) {
    AddListener(*owner, {}, std::make_shared<Callback>(std::move(callback)));
  }

  // The method takes the event's arguments, or none. Adding it a second time changes nothing.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(Owner* owner, Method method) {
    AddListener(*owner, method, std::make_shared<Callback>([owner, method]([[maybe_unused]] Args... args) {
      if constexpr (std::is_invocable_v<Method, Owner*, Args...>) {
        (owner->*method)(args...);
      } else {
        (owner->*method)();
      }
    }));
  }

  void operator()(Args... args) const {
    auto call = [&](void* callback) { (*static_cast<Callback*>(callback))(args...); };
    Dispatch([](void* callback, void* bound) { (*static_cast<decltype(call)*>(bound))(callback); }, &call);
  }
};

}  // namespace tovin
