/*
 * Holds the flag that AllowsInput reports. The handlers change it through Set, which ends a
 * waiting release, so the latest request decides.
 */
#include "characters/interludes/interlude_input_lock.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(InterludeInputLock);

void InterludeInputLock::Describe(Schema& schema) {
  schema.Handler("DisableInput", &InterludeInputLock::DisableInput)
      .Handler("EnableInput", &InterludeInputLock::EnableInput)
      .Handler("DisableInputForDelay", &InterludeInputLock::DisableInputForDelay)
      .Handler("DisableInputForDelayKeyBoard", &InterludeInputLock::DisableInputForDelay);
}

void InterludeInputLock::OnCreate() {
  if (!Instance) Instance = this;
}

void InterludeInputLock::Set(bool allowed) {
  // Without this, DisableInput called 1 s into a 3 s lock would be undone 2 s later by the old
  // timer.
  Stop(&InterludeInputLock::EnableInputAfterDelay);
  allowed_ = allowed;
}

void InterludeInputLock::DisableInputForDelay(float delay) {
  Set(false);
  // Started after Set, which would otherwise stop this very release.
  Start(&InterludeInputLock::EnableInputAfterDelay, delay);
}

Routine InterludeInputLock::EnableInputAfterDelay(float delay) {
  co_await Seconds(delay);
  allowed_ = true;
}

}  // namespace tovin
