#pragma once

#include "engine/ui/selectable.h"

namespace tovin {

class Toggle;

// Keeps at most one of its toggles on; the toggle that is on stays on until another takes over. A disabled
// group does nothing.
class ToggleGroup : public Component {
 public:
  // The toggle that is on, if any.
  Ref<Toggle> Current() const;
};

// A control that a tap switches on or off.
//   <Toggle isOn="true" onGraphic="Tick" onChange="OnMusic"/>
// A bound handler takes nothing, the new state, or a Ref to the toggle.
class Toggle : public Selectable, public ClickHandler, public SubmitHandler {
 public:
  // Objects that are active only while it is on, and only while it is off.
  Ref<Object> onGraphic, offGraphic;
  // When none, the nearest ToggleGroup above it, if there is one.
  Ref<ToggleGroup> group;
  // Raised on every change, from code too, after the rest of the group has gone off. Handlers may set
  // toggles.
  Signal<bool> onChange;

  Toggle();
  static void Describe(Schema& schema);

  bool IsOn() const { return isOn_; }
  void SetOn(bool on) { Set(on, true); }
  // Raises nothing, on this toggle or on the rest of its group.
  void SetOnQuietly(bool on) { Set(on, false); }
  Ref<ToggleGroup> Group() const;

  void OnPointerClick(const PointerEvent&) override { OnSubmit(); }
  void OnSubmit() override;

 protected:
  void OnCreate() override { ShowState(); }

 private:
  void Set(bool on, bool notify);
  void ShowState();

  bool isOn_ = false;
};

}  // namespace tovin
