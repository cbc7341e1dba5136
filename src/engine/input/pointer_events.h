#pragma once

#include "engine/input/pointer.h"
#include "engine/input/selection.h"
#include "engine/scene/signal.h"

namespace tovin {

// Pointer and selection events as signals. What nobody listens to bubbles on to the ancestors.
//   <PointerEvents onDown="OnGrab" onDrag="OnCarry" onUp="OnLetGo"/>
//   card.GetOrAdd<PointerEvents>().onDown.Add(this, &Game::OnCardPressed);
// A bound handler takes nothing, the PointerEvent, a Ref to this object or to a component on it, or an
// argument.
class PointerEvents : public Component,
                      public PressHandler,
                      public ClickHandler,
                      public EnterHandler,
                      public DragHandler,
                      public DropHandler,
                      public SelectHandler,
                      public SubmitHandler {
 public:
  using PointerSignal = Signal<const PointerEvent&>;

  PointerSignal onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onDrop;
  Signal<> onSelect, onDeselect, onSubmit;
  // Enter and exit also follow a mouse with no button held.
  bool hover = false;
  // Off: creation leaves the object's own rectangle as it is, and events come only from its children.
  bool takesPresses = true;

  static void Describe(Schema& schema);
  // Drops every binding and listener.
  void Clear();

 private:
  void Prepare(Component& component) override;
  bool Handles(PointerAction action) const override;
  bool FollowsHover() const override { return hover; }
  void OnPointerDown(const PointerEvent& event) override { onDown(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick(event); }
  void OnPointerEnter(const PointerEvent& event) override { onEnter(event); }
  void OnPointerExit(const PointerEvent& event) override { onExit(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag(event); }
  void OnDrag(const PointerEvent& event) override { onDrag(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag(event); }
  void OnDrop(const PointerEvent& event) override { onDrop(event); }
  void OnSelect() override { onSelect(); }
  void OnDeselect() override { onDeselect(); }
  void OnSubmit() override { onSubmit(); }
};

}  // namespace tovin
