/*
 * Runs started routines step by step. A task owns its root routine and remembers the innermost
 * one, which is where it resumes: awaiting another routine moves that point inwards, finishing
 * moves it back to the caller. Each pass over the shared task list resumes what is due, and tasks
 * that are over are erased after the pass at the frame's end.
 */
#include "engine/scene/routine.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/stir.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace tovin {

// A started routine, with the chain of routines it is awaiting.
struct RoutineTask {
  RoutineTask(Component& runsOn, MemberKey method, Routine routine)
      : host(runsOn), key(method), root(std::move(routine)), innermost(root.handle_) {
    innermost.promise().task = this;
  }

  // Walks the whole chain of awaiting routines, so the task ends as soon as the owner of any of
  // them has ended, even if the host lives on.
  bool IsOver() const {
    if (ended || !host) return true;
    for (Routine::Handle frame = innermost; frame; frame = frame.promise().caller) {
      if (frame.promise().owner.HasEnded()) return true;
    }
    return false;
  }

  bool IsDue(bool atFrameEnd) {
    // IsOver comes before the condition, which may refer to a host that is gone.
    if (wait.atFrameEnd_ != atFrameEnd || Clock::Frame() < wait.frame_ || IsOver()) return false;
    try {
      return !wait.condition_ || wait.condition_();
    } catch (...) {
      Fail();
      return false;
    }
  }

  void Fail() {
    ReportCurrentException("routine on " + host->Place());
    ended = true;
  }

  Ref<Component> host;
  MemberKey key;
  Routine root;
  Routine::Handle innermost;
  Wait wait{0, false};
  // A stopped routine may be in the middle of a step; its frames are freed only once the frame ends.
  bool ended = false;
};

namespace {

auto& tasks = PerRun<std::vector<std::shared_ptr<RoutineTask>>>();

void ResumeDue(bool atFrameEnd) {
  // The count is fixed first: a routine started during this pass has already run its first step
  // and waits for the next pass. The list may grow meanwhile, but the tasks themselves stay where
  // they are.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    RoutineTask& task = *tasks[i];
    if (!task.IsDue(atFrameEnd)) continue;
    Stir();
    task.innermost.resume();
  }
}

}  // namespace

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The awaited routine begins at once, within the caller's step. If the task is already over,
// control goes back to whoever resumed it.
std::coroutine_handle<> Routine::await_suspend(Handle caller) {
  RoutineTask* task = caller.promise().task;
  if (task->IsOver()) return std::noop_coroutine();
  handle_.promise().task = task;
  handle_.promise().caller = caller;
  return task->innermost = handle_;
}

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
  RoutineTask& task = *finished.promise().task;
  if (const Handle caller = finished.promise().caller) {
    // Moved back before IsOver is asked, so the owner of the finished routine no longer counts.
    task.innermost = caller;
    if (!task.IsOver()) return caller;
  }
  task.ended = true;
  return std::noop_coroutine();
}

// The exception does not reach the awaiting routine: Fail ends the task, and ReturnToCaller then
// finds it over and does not resume the caller.
void Routine::promise_type::unhandled_exception() { task->Fail(); }

Wait::Wait(std::function<bool()> condition) : frame_(Clock::Frame() + 1), condition_(std::move(condition)) {}
void Wait::await_suspend(Routine::Handle waiting) { waiting.promise().task->wait = std::move(*this); }

Wait Seconds(float seconds) { return {Clock::FrameAfter(seconds), false}; }
Wait NextFrame() { return Seconds(0); }
// Awaited in an ordinary step, it resumes in the same frame's last pass; awaited in that pass, it
// resumes in the next frame's.
Wait EndOfFrame() { return {Clock::Frame(), true}; }
Wait Until(std::function<bool()> condition) { return Wait(std::move(condition)); }

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->IsOver();
}

void RoutineHandle::Stop() const {
  if (const auto task = task_.lock()) task->ended = true;
}

// The lambda holds its own copy of the handle, which may be a temporary. An empty handle is not
// running, so awaiting it does not wait.
Wait RoutineHandle::operator co_await() const {
  return Until([handle = *this] { return !handle.IsRunning(); });
}

namespace scheduler {

RoutineHandle StartRoutine(Component& host, MemberKey key, Routine routine) {
  if (!host.Self().IsActive() || host.IsDestroyed()) return {};
  // A copy of the pointer, not a reference into the list, because the first step may start further
  // routines and so move the list's elements.
  const auto task = tasks.emplace_back(std::make_shared<RoutineTask>(host, key, std::move(routine)));
  task->innermost.resume();
  return RoutineHandle(task);
}

void StopRoutines(const Component& host, std::optional<MemberKey> key) {
  for (const auto& task : tasks) {
    if (task->host == &host && (!key || task->key == *key)) task->ended = true;
  }
}

bool IsRoutineRunning(const Component& host, MemberKey key) {
  return std::ranges::any_of(
      tasks, [&](const auto& task) { return task->host == &host && task->key == key && !task->IsOver(); });
}

void ResumeRoutines() { ResumeDue(false); }

void ResumeRoutinesAtFrameEnd() {
  ResumeDue(true);
  std::erase_if(tasks, [](const auto& task) { return task->IsOver(); });
}

void DiscardRoutines() { tasks.clear(); }

}  // namespace scheduler
}  // namespace tovin
