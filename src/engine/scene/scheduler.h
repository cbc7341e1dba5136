// Keeps the running routines and the pending calls. Game code reaches it through Component.
#pragma once

#include <optional>

#include "engine/core/member_key.h"
#include "engine/scene/routine.h"

namespace tovin {

class Component;

namespace scheduler {

// Where a key is optional, leaving it out means all of the component's routines or calls.
RoutineHandle StartRoutine(Component& host, MemberKey key, Routine routine);
void StopRoutines(const Component& host, std::optional<MemberKey> key);
bool IsRoutineRunning(const Component& host, MemberKey key);
void ResumeRoutines();
void ResumeRoutinesAtFrameEnd();
void DiscardRoutines();

void AddCall(Component& owner, MemberKey key, float delay, std::optional<float> period,
             std::function<void()> call);
void CancelCalls(const Component& owner, std::optional<MemberKey> key);
bool IsCallPending(const Component& owner, MemberKey key);
void MakeDueCalls();

}  // namespace scheduler
}  // namespace tovin
