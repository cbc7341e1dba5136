/*
 * Keeps the delayed calls of all components in one list. Cancelling or making a single call only
 * clears its owner; MakeDueCalls drops such entries after its pass, so positions stay valid while
 * calls run.
 */
#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/stir.h"
#include "engine/scene/component.h"
#include "engine/scene/scheduler.h"

namespace tovin::scheduler {
namespace {

struct Call {
  Ref<Component> owner;  // None once cancelled or made.
  MemberKey key;
  int64_t frame;
  std::optional<float> period;
  std::function<void()> call;
};

auto& calls = PerRun<std::vector<Call>>();

}  // namespace

void AddCall(Component& owner, MemberKey key, float delay, std::optional<float> period,
             std::function<void()> call) {
  calls.push_back({owner, key, Clock::FrameAfter(delay), period, std::move(call)});
}

void CancelCalls(const Component& owner, std::optional<MemberKey> key) {
  for (Call& call : calls) {
    if (call.owner == &owner && (!key || call.key == *key)) call.owner = nullptr;
  }
}

bool IsCallPending(const Component& owner, MemberKey key) {
  return std::ranges::any_of(calls,
                             [&](const Call& call) { return call.owner == &owner && call.key == key; });
}

void MakeDueCalls() {
  // The count is taken beforehand, so calls added during the pass wait for the next one.
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    if (!calls[i].owner || calls[i].frame > Clock::Frame()) continue;
    const Call due = calls[i];  // The call may add others and so move the list.
    Stir();
    if (due.period) {
      // Rescheduled before the call, so the call can cancel its own repetition.
      calls[i].frame = Clock::FrameAfter(*due.period);
    } else {
      // Cleared before the call, which therefore no longer counts as pending and may add itself
      // anew.
      calls[i].owner = nullptr;
    }
    due.owner->Guard("delayed call", due.call);
  }
  std::erase_if(calls, [](const Call& call) { return !call.owner; });
}

}  // namespace tovin::scheduler
