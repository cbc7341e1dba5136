// The answer buttons' drag and the segments' drop. One button moves at a time, whatever the number of
// fingers.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace tovin {

class FadeGroup;

class DragCaterpillarAnswer : public Component, public DragHandler {
 public:
  static constexpr int kNoPointer = -1;
  // The finger that drags a button, or kNoPointer; and that button, or none.
  static int DraggingFinger();
  static Ref<DragCaterpillarAnswer> Dragged();

  static void Describe(Schema& schema);

  // By keyboard the pressed button goes to the first open blank, as a finger would take it there.
  void OnKeyPick();
  // A drop target refused this button in the gesture that is ending.
  void MarkWrongDrop() { _wrongDrop = true; }
  void PlayShakeAnchored();

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  bool DragsAtOnce() const override { return true; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void ReactToWrongDrop();

  Ref<Object> parentToReturnTo;
  Ref<FadeGroup> canvasGroup;
  int originalSiblingIndex = 0;
  Vec2 _startAnchoredPosition;
  bool _wrongDrop = false;
  int _myPointerId = kNoPointer;
};

class DropOnCaterpillar : public Component, public DropHandler {
 public:
  // Judges the button's letter on this segment: placed, refused, or (without the parts it needs) left alone.
  void Receive(Object& button);

 private:
  void OnDrop(const PointerEvent& event) override;
};

}  // namespace tovin
