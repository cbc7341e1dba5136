/*
 * Keeps one flag for whether input is allowed and lets templates change it by handler name. A
 * timed lock clears the flag through Set and leaves a routine to raise it again.
 */
#include "characters/interludes/input_controller.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(InputControllerCC);

void InputControllerCC::Describe(Schema& schema) {
  schema.Handler("DisableInput", &InputControllerCC::DisableInput)
      .Handler("EnableInput", &InputControllerCC::EnableInput)
      .Handler("DisableInputForDelay", &InputControllerCC::DisableInputForDelay)
      .Handler("DisableInputForDelayKeyBoard", &InputControllerCC::DisableInputForDelay);
}

void InputControllerCC::OnCreate() {
  if (!Instance) Instance = this;
}

void InputControllerCC::Set(bool allowed) {
  Stop(&InputControllerCC::EnableInputAfterDelay);
  canInput = allowed;
}

void InputControllerCC::DisableInputForDelay(float delay) {
  // Set ends an earlier timer first. A 1 s lock followed half a second later by a 2 s lock is
  // released once, 2.5 s after the first call.
  Set(false);
  Start(&InputControllerCC::EnableInputAfterDelay, delay);
}

Routine InputControllerCC::EnableInputAfterDelay(float delay) {
  co_await Seconds(delay);
  canInput = true;
}

}  // namespace tovin
