#pragma once

#include <vector>

#include "engine/input/pointer.h"

namespace tovin {

// Follows one finger, or the hovering mouse, and sends the events that it causes.
class PointerTrack {
 public:
  void Press(int fingerId, Vec2 position);
  // Every frame, moved or not: things also move under a finger.
  void Move(Vec2 position);
  void Release(bool cancelled);

  void Hover(Vec2 position, Vec2 wheel);
  void Leave();

 private:
  void Locate(Vec2 position, Vec2 from);
  void UpdateEntered();
  bool ShouldBeginDrag() const;
  void StartDragging();
  bool IsClick() const;
  void Send(const Ref<Object>& object, PointerAction action) const {
    SendPointerEvent(object, action, event_);
  }

  PointerEvent event_;
  std::vector<Ref<Object>> entered_;  // The hit object and its ancestors, innermost first.
  Ref<Object> pressReceiver_;
  Ref<Object> clickReceiver_;
  Ref<Object> dragReceiver_;
  float reach_ = 0;  // The furthest it has been from where it landed, in canvas units.
  bool dragging_ = false;
  bool hovering_ = false;
};

}  // namespace tovin
