#pragma once

#include "engine/core/colour.h"
#include "engine/input/pointer.h"
#include "engine/input/selection.h"
#include "engine/scene/signal.h"

namespace tovin {

// The base of all controls: it can be pressed and selected, and knows its neighbours for the keyboard.
// A disabled control lets events bubble past and looks as usual; one that is not interactable swallows them
// and looks faded, lighter and never darker, whatever its colours. A press shows as a tint and a sinking
// face, never as a scale, which is left to tweens.
class Selectable : public Component, public PressHandler, public SelectHandler, public MoveHandler {
 public:
  bool interactable = true;
  // These change the graphics on and under the object, other controls apart. "white" switches the tint off.
  Colour pressedTint{0.84f, 0.84f, 0.87f};
  bool fadesWhenLocked = true;
  // A child that moves down by `sink` while pressed, onto the lip beneath it.
  Ref<Object> face;
  float sink = 4;
  // With any link set, the links are the only neighbours. With none, neighbours are found by position.
  Ref<Selectable> left, right, up, down;
  Signal<> onSelect, onDeselect;

  static void Describe(Schema& schema);

  // Active, interactable, and not under a fade group that forbids it.
  bool IsUsable() const;
  bool IsPressed() const { return presses_ > 0; }
  bool IsSelected() const { return Selection::Current() == &Self(); }
  void Select() { Selection::Select(Self()); }

  // From now on these are the only neighbours, even if all are none.
  void SetLinks(Ref<Selectable> toLeft, Ref<Selectable> toRight, Ref<Selectable> above,
                Ref<Selectable> below);
  // A linked neighbour is given even when it is hidden. One found by position is usable and not covered.
  Ref<Selectable> Neighbour(Side side) const;

  bool ActsFirst() const override { return true; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnSelect() override { onSelect(); }
  void OnDeselect() override { onDeselect(); }
  void OnMove(Side side) override;

 protected:
  // Looks pressed for a moment.
  void Flash() { depth_ = 1; }
  void OnDeactivate() override;
  void OnCopiedFrom(const Component& original) override;
  void OnLateFrame() override;

 private:
  void Show(Colour tint, bool faded, float sunk);

  int presses_ = 0;
  float depth_ = 0;  // How pressed it looks, from 0 to 1.
  Colour shownTint_;
  bool shownFaded_ = false;
  float shownSink_ = 0;
  bool linked_ = false;
};

}  // namespace tovin
