#pragma once

#include "engine/scene/component.h"

namespace tovin {

// Decides whether the game is driven by keyboard, and owns the frame that marks the selected control.
class KeyboardMode : public Component {
 public:
  static inline Ref<KeyboardMode> Instance;
  // The game is driven by keyboard: a keyboard is among the input devices, checked now and then.
  static bool IsOn() { return keyboardDriven; }
  // The keyboard help has not been shown in this run yet.
  static inline bool& isKeyBoardHelpShowingOnLaunch = PerRun(true);
  static inline Ref<Object> HighlightImage;

  static void Describe(Schema& schema);

  // In keyboard mode, selects the control and frames it; otherwise does nothing.
  static void Focus(Ref<Object> control);
  static void SetHighlightImageForSelectedUI(Ref<Object> selected);
  static void SetImageRectForHover(Object& frame, const Object& selected);
  // Hides the frame; harmless in any mode.
  static void ResetHighlightImageProperties();
  // Switches the engine's own arrow-key navigation, in keyboard mode only.
  static void updateSendNavigationEventsFlag(bool send);
  static void setDefaultCursor();
  static void setClickCursor();

 private:
  void OnCreate() override;
  void OnFrame() override;
  void CheckKeyboard();

  static inline bool& keyboardDriven = PerRun(false);

  Ref<Object> canvas;  // Where the hidden frame is parked.
};

}  // namespace tovin
