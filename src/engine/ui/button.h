#pragma once

#include "engine/ui/selectable.h"

namespace tovin {

// Its object's whole rectangle takes taps, with or without a picture.
//   <Button onClick="OnYes"/>      button->onClick.Add(this, &Popup::OnYes);
// A bound handler takes nothing, a Ref to the button or its object, or the binding's argument.
class Button : public Selectable, public ClickHandler, public SubmitHandler {
 public:
  Signal<> onClick;

  static void Describe(Schema& schema);
  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  // Clicks it, if it is usable.
  void OnSubmit() override;
};

}  // namespace tovin
