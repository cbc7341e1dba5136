// Routines: timed sequences written top to bottom as coroutines.
//
//   Routine Lion::Greet(std::string name) {
//     co_await Seconds(0.5f);
//     co_await Wave();  // Another routine, run to its end.
//   }
//
// Start one with Component::Start. With g++ 12: take arguments by value, keep braced temporaries out of
// co_await expressions, let an Until lambda capture only `this` and references, and do not write
// coroutine lambdas.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/ref.h"

namespace tovin {

struct RoutineTask;

// A routine that has not begun: await it or start it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle finished) noexcept;
  };

  struct promise_type {
    promise_type() = default;
    // A method's routine may run on another host; it must still end when its own `this` is destroyed.
    // g++ 12 passes `*this` so oddly that only this exact form sees its type.
    template <class Self, class... Args>
    explicit promise_type(Self& self, Args&...) {
      if constexpr (std::is_base_of_v<Tracked, std::remove_cvref_t<Self>>) owner = self.GetLife();
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    Life owner;
    RoutineTask* task = nullptr;
    Handle caller;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine();

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Handle caller);
  void await_resume() const {}

 private:
  friend struct RoutineTask;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

// Something a routine can wait for.
class [[nodiscard]] Wait {
 public:
  Wait(int64_t frame, bool atFrameEnd) : frame_(frame), atFrameEnd_(atFrameEnd) {}
  explicit Wait(std::function<bool()> condition);

  bool await_ready() const { return condition_ && condition_(); }
  void await_suspend(Routine::Handle waiting);
  void await_resume() const {}

 private:
  friend struct RoutineTask;

  int64_t frame_ = 0;
  bool atFrameEnd_ = false;
  std::function<bool()> condition_;
};

// Zero or less waits one frame.
Wait Seconds(float seconds);
Wait NextFrame();
// After this frame has been drawn.
Wait EndOfFrame();
// Does not wait at all if the condition already holds.
Wait Until(std::function<bool()> condition);

// A routine that was started. Awaiting it waits until it has ended or been stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  void Stop() const;
  Wait operator co_await() const;

 private:
  std::weak_ptr<RoutineTask> task_;
};

}  // namespace tovin
