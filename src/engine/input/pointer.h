// Pointer events. A component gets them by implementing the interfaces below; <PointerEvents> offers the same
// as signals.
//
// An event starts at the topmost object that takes presses and bubbles to the nearest object that handles it,
// where every active handler gets it. One finger gives, in order:
//   enter, down, potential drag, [begin drag, drag...], up, click or drop, [end drag], exit.
// Up and the drag events go to the objects that the finger landed on, wherever it is by then, while enter and
// exit follow the finger. When an ancestor (a scroll view) takes the drag, up comes as the drag begins.
//
// Graphics let presses through unless they say takesPresses="true". An object with a handler takes presses
// over its whole rectangle by itself: as it is created its graphic is switched to take them, or it gets a
// HitArea.
#pragma once

#include <optional>

#include "engine/scene/aspect.h"
#include "engine/scene/object.h"

namespace tovin {

struct PointerEvent {
  static constexpr int kHover = -1;

  int fingerId = kHover;  // As Touch::fingerId: from 0, the held mouse too.
  Vec2 position;          // Screen pixels from the bottom left.
  Vec2 delta;             // Since the last frame; as a drag begins, since the press.
  Vec2 pressPosition;
  Vec2 world;
  Vec2 worldDelta;
  Vec2 wheel;
  Ref<Object> hit;         // Under the pointer now; may be none.
  Ref<Object> pressed;     // Under the pointer when it landed.
  Ref<Object> dragged;     // Gets this finger's drag events; none until the drag begins.
  bool cancelled = false;  // The finger was taken away, by a pause for one: no click or drop follows.

  Vec2 LocalTo(const Object& object) const { return object.ToLocal(world); }
};

enum class PointerAction {
  Enter,
  Exit,
  Down,
  Up,
  Click,
  PotentialDrag,
  BeginDrag,
  Drag,
  EndDrag,
  Drop,
  Wheel
};

// What the handler interfaces share.
class PointerTarget : public Aspect {
 public:
  // False lets the event bubble on.
  virtual bool Handles(PointerAction) const { return true; }
  // A control acts before the other handlers on its object.
  virtual bool ActsFirst() const { return false; }
  void Prepare(Component& component) override;
};

class PressHandler : public virtual PointerTarget {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

// A click is a release on the pressed object, or a short slide away from it: small fingers wobble.
class ClickHandler : public virtual PointerTarget {
 public:
  virtual void OnPointerClick(const PointerEvent&) = 0;
};

// These two reach every ancestor of the object under the finger, not only the nearest.
class EnterHandler : public virtual PointerTarget {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  // Whether a mouse with no button held counts too.
  virtual bool FollowsHover() const { return false; }
};

class DragHandler : public virtual PointerTarget {
 public:
  virtual void OnPotentialDrag(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  // Whether the least movement begins the drag. Otherwise a tap gives no drag events.
  virtual bool DragsAtOnce() const { return false; }
};

// Goes to the object under the finger when a drag ends. The dragged object must not be in the way.
class DropHandler : public virtual PointerTarget {
 public:
  virtual void OnDrop(const PointerEvent&) = 0;
};

class WheelHandler : public virtual PointerTarget {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;
};

// Makes the object's own rectangle take presses, or stop taking them. Its children are not affected.
void SetTakesPresses(Object& object, bool takes);

// The nearest object, from this one up, that handles the action.
Ref<Object> ReceiverOf(const Ref<Object>& from, PointerAction action);
// Delivers to the object's own handlers.
void SendPointerEvent(const Ref<Object>& object, PointerAction action, const PointerEvent& event);
// Delivers to the handlers of every ancestor, parent first.
void SendToAncestors(const Object& object, PointerAction action, const PointerEvent& event);

// The object that a press at this screen point would land on.
Ref<Object> HitObjectAt(Vec2 screenPoint);
// The nearest object, from that one up, that handles a press, click or drag.
Ref<Object> TapTargetAt(Vec2 screenPoint);
// A screen point, the centre if it can be, at which a tap reaches the object or the control it is part of.
// None when it is hidden, covered, off the screen or takes no presses.
std::optional<Vec2> FindTapPoint(const Object& object);

}  // namespace tovin
