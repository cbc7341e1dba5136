#pragma once

#include "engine/scene/component.h"

namespace tovin {

// The global input lock. It blocks nothing by itself: handlers ask canInput before they act.
class InputLock : public Component {
 public:
  static inline Ref<InputLock> instance;
  // A first-launch popup has the player's attention, so the back key is ignored.
  static inline bool& IsFirstLaunchPopupOpen = PerRun(false);

  static void Describe(Schema& schema);

  static bool canInput();
  // Leaves a pending release as it is.
  static void setCanInput(bool allowed);
  // The latest lock decides when input comes back, even if an earlier one asked for longer.
  static void DisableInputForDelay(float seconds);
  // Keyboard mode locks in just the same way, so callers need not tell the two apart.
  static void DisableInputForDelayKeyboard(float seconds) { DisableInputForDelay(seconds); }
  static void DisableInput();
  static void EnableInput();

  // A stronger press bounce than GameUIController's.
  static void Object_Scale_Animation(Ref<Object> button, float delay = 0);
  // Briefly shows that another child is now playing.
  void OnSuccessUserChange();

 private:
  void OnCreate() override;
  void OnFirstFrame() override { setCanInput(false); }

  Ref<Object> ChangeUserSuccessPopup;
};

}  // namespace tovin
