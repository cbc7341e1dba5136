#pragma once

#include "engine/input/selection.h"
#include "engine/scene/component.h"

namespace tovin {

// On the next button that ends a round: keeps the keyboard's focus there.
class NextButtonFocus : public Component, public SubmitHandler {
 public:
  // Does nothing outside keyboard mode.
  virtual void FocusNextButton();
  void OnSubmit() override;

 protected:
  // An arrow key or a mouse button went down.
  virtual void Refocus() { FocusNextButton(); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnPause(bool paused) override;

  bool couldPress_ = false;
};

// On the tracing screens' next button: the arrows switch between it and the retry button.
class TracingNextButtonFocus : public NextButtonFocus {
 public:
  static void Describe(Schema& schema);
  void FocusNextButton() override;
  void FocusRetryButton();

 private:
  void Refocus() override;

  bool nextFocused = true;
  Ref<Object> retryButton;
};

}  // namespace tovin
