#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/signal.h"
#include "engine/ui/layout/arrange.h"
#include "engine/ui/scroll/scroll_axis.h"

namespace tovin {

class Scrollbar;

// Moves its content under a finger or the wheel; the content glides on and springs back from the ends.
// Content that fits rests where its pivot says. Code may also move the content directly. It clips nothing by
// itself:
//   <object name="List" size="600,400"><ScrollView content="Content"/><RectMask/>
//     <object name="Content" anchor="fill-top" pivot="top"><VerticalLayout/><SizeFitter height="true"/>...
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<Object> content;
  Ref<Object> viewport;  // An ancestor of the content; when none, this object.
  // A template that sets horizontal="true" alone gets a view that scrolls only that way.
  bool horizontal = false;
  bool vertical = false;  // With neither set at creation, it scrolls vertically.
  bool elastic = true;
  bool inertia = true;
  float wheelStep = 70;  // Units for each notch.
  // Set before the first frame. The bar hides while everything is in view.
  Ref<Scrollbar> verticalBar;
  Vec2 velocity;  // Of the content, in the view's units a second.
  // Raised with Position() in each frame in which that has changed, whatever moved the content.
  Signal<Vec2> onChange;

  static void Describe(Schema& schema);

  Object& View() const { return viewport ? *viewport : Self(); }
  // 0 shows the left or bottom end and 1 the right or top; beyond them while stretched.
  Vec2 Position() const;
  void SetHorizontalPosition(float position) { SetPosition(Axis::Horizontal, position); }
  void SetVerticalPosition(float position) { SetPosition(Axis::Vertical, position); }
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return finger_.has_value(); }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnDeactivate() override;

 private:
  struct Extent {
    ScrollAxis motion;
    float offset = 0;
  };

  void OnLayout() override;
  bool Scrolls(Axis axis) const { return content && (axis == Axis::Horizontal ? horizontal : vertical); }
  Extent Measure(Axis axis) const;
  void MoveTo(Axis axis, float offset);
  void SetPosition(Axis axis, float position);
  void Advance(Axis axis);
  void UpdateBar(Axis axis, const Ref<Scrollbar>& bar);

  std::optional<int> finger_;
  Vec2 dragOrigin_;  // The finger's place in the view plus the offset: constant throughout a drag.
  Vec2 lastOffset_;
  std::optional<Vec2> reported_;
  bool updatingBar_ = false;
};

}  // namespace tovin
