#pragma once

#include "engine/ui/layout/arrange.h"
#include "engine/ui/selectable.h"

namespace tovin {

// The way a value grows. In templates: "right", "left", "up", "down".
enum class TrackDirection { Right, Left, Up, Down };

// What sliders and scrollbars share: a handle that travels over its parent's rectangle.
class TrackControl : public Selectable, public DragHandler {
 public:
  Ref<Object> handle;
  TrackDirection direction = TrackDirection::Right;
  // Raised on every change, from code too.
  Signal<float> onChange;

  static void Describe(Schema& schema);

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool DragsAtOnce() const override { return true; }
  // The arrow keys along the track change the value.
  void OnMove(Side side) override;

 protected:
  // Fractions run from 0 to 1 along the track, in `direction`.
  virtual void Grab(float /*fraction*/) {}
  virtual void DragTo(float fraction) = 0;
  virtual void Nudge(int steps) = 0;
  virtual void ShowValue() = 0;
  // Anchors the object over this stretch of its parent.
  void Span(Object& object, float from, float to) const;

  void OnCreate() override { ShowValue(); }
  void OnLayout() override { ShowValue(); }

 private:
  Axis TrackAxis() const { return direction < TrackDirection::Up ? Axis::Horizontal : Axis::Vertical; }
  bool IsReversed() const { return direction == TrackDirection::Left || direction == TrackDirection::Down; }
  float FractionAt(const PointerEvent& event) const;
};

}  // namespace tovin
