/*
 * Moves content inside a viewport by finger, wheel, bar or call. The current offset is not stored:
 * Measure reads it from the content's place and MoveTo writes it back, so outside moves and size
 * changes are picked up. The input handlers place the content at once, while OnLayout follows with
 * the speed, the glide or spring, the bar and onChange. Offsets grow as the content moves left or
 * down, so velocity, which is the content's own, has the opposite sign.
 */
#include "engine/ui/scroll/scroll_view.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scrollbar.h"

namespace tovin {
namespace {

constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};
constexpr float kVelocitySmoothing = 0.4f;
constexpr float kShortestHandle = 0.1f;
// Less than this is rounding.
constexpr float kTinyDistance = 0.01f;

void SetAlong(Vec2& vector, Axis axis, float value) {
  (axis == Axis::Horizontal ? vector.x : vector.y) = value;
}

// Not by way of the world, so that it holds while a popup is still scaled to nothing.
Matrix ToAncestor(const Object& object, const Object& ancestor) {
  if (&object == &ancestor) return {};
  const Object* parent = object.ParentPointer();
  if (!parent) throw Fault("the content is not inside the view");
  return ToAncestor(*parent, ancestor) * object.MatrixIn(parent->LocalRect());
}

}  // namespace

TOVIN_COMPONENT(ScrollView);

void ScrollView::Describe(Schema& schema) {
  schema.Field("content", &ScrollView::content)
      .Field("viewport", &ScrollView::viewport)
      .Field("horizontal", &ScrollView::horizontal)
      .Field("vertical", &ScrollView::vertical)
      .Field("elastic", &ScrollView::elastic)
      .Field("inertia", &ScrollView::inertia)
      .Field("verticalBar", &ScrollView::verticalBar)
      .Field("onChange", &ScrollView::onChange);
}

void ScrollView::OnCreate() { vertical = vertical || !horizontal; }

void ScrollView::OnDeactivate() {
  finger_.reset();
  StopMovement();
}

ScrollView::Extent ScrollView::Measure(Axis axis) const {
  if (!content) return {};
  const Rect view = View().LocalRect();
  const Rect bounds = ToAncestor(*content, View()).Bounds(content->LocalRect());
  const float hidden = Along(bounds.size - view.size, axis);
  const float range = hidden < kTinyDistance ? 0 : hidden;
  // Content shorter than the view has no range and rests against its pivot. With a view of 300,
  // content of 200 and a pivot at the top, the low edges are 100 apart at rest, and -100 + 100 * 1
  // gives offset 0.
  float offset = Along(view.min - bounds.min, axis) + (range - hidden) * Along(content->pivot, axis);
  for (const float end : {0.f, range}) {
    // Coast tests for an end with ==, so rounding must not leave the offset just beside one.
    if (std::abs(offset - end) < kTinyDistance) offset = end;
  }
  return {{range, Along(view.size, axis), elastic}, offset};
}

void ScrollView::MoveTo(Axis axis, float offset) {
  const Vec2 shift = OnAxis(axis, Measure(axis).offset - offset);
  // The shift is measured in the view, but anchoredPosition belongs to the parent's space, which
  // may be scaled differently.
  content->anchoredPosition += ToAncestor(*content->Parent(), View()).Inverse().Vector(shift);
}

Vec2 ScrollView::Position() const {
  Vec2 position(0, 1);
  for (const Axis axis : kAxes) {
    const auto [motion, offset] = Measure(axis);
    if (motion.range > 0) SetAlong(position, axis, offset / motion.range);
  }
  return position;
}

void ScrollView::SetPosition(Axis axis, float position) {
  if (!content) return;
  // The range depends on the content's size, which may be out of date until its layout has run.
  UpdateLayout(*content);
  MoveTo(axis, position * Measure(axis).motion.range);
  SetAlong(velocity, axis, 0);
}

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (finger_) return;
  finger_ = event.fingerId;
  dragOrigin_ = event.LocalTo(View());
  for (const Axis axis : kAxes) {
    const auto [motion, offset] = Measure(axis);
    // The origin holds what the finger would have asked for, so content caught past an end does
    // not jump. With the finger at 300 and an offset of 50 it is 350, and moving to 280 asks for
    // 70.
    dragOrigin_ += OnAxis(axis, motion.Undragged(offset));
    SetAlong(lastOffset_, axis, offset);
  }
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (finger_ != event.fingerId) return;
  const Vec2 asked = dragOrigin_ - event.LocalTo(View());
  for (const Axis axis : kAxes) {
    if (Scrolls(axis)) MoveTo(axis, Measure(axis).motion.Dragged(Along(asked, axis)));
  }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (finger_ != event.fingerId) return;
  finger_.reset();
  // Even without speed, elastic content past an end still springs back in Advance.
  if (!inertia || event.cancelled) StopMovement();
}

void ScrollView::OnWheel(const PointerEvent& event) {
  // A wheel that only turns one way still moves a sideways list.
  const Vec2 notches = vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
  StopMovement();
  for (const Axis axis : kAxes) {
    const auto [motion, offset] = Measure(axis);
    if (Scrolls(axis)) MoveTo(axis, motion.Clamped(offset + Along(notches, axis) * wheelStep));
  }
}

void ScrollView::OnLayout() {
  if (!content) return;
  UpdateLayout(*content);
  // The end of a drag that a child handed on is lost if that child goes away.
  if (finger_ && !Input::FindTouch(*finger_)) finger_.reset();
  for (const Axis axis : kAxes) {
    if (Scrolls(axis)) Advance(axis);
  }
  // UpdateBar has to run before reported_ is set below, as it connects the bar only while that is
  // empty.
  UpdateBar(Axis::Vertical, verticalBar);
  const Vec2 position = Position();
  if (std::exchange(reported_, position) != position) onChange(position);
}

void ScrollView::Advance(Axis axis) {
  const auto [motion, offset] = Measure(axis);
  float speed = -Along(velocity, axis);
  if (finger_) {
    // Blending keeps one uneven frame from deciding the throw: from 0, two frames at 100 give 40
    // and then 64.
    speed = Lerp(speed, (offset - Along(lastOffset_, axis)) / Clock::kStep, kVelocitySmoothing);
    SetAlong(lastOffset_, axis, offset);
  } else if (const float next = motion.Coast(offset, speed, Clock::kStep); next != offset) {
    MoveTo(axis, next);
  }
  SetAlong(velocity, axis, -speed);
}

void ScrollView::UpdateBar(Axis axis, const Ref<Scrollbar>& bar) {
  if (!bar) return;
  if (!reported_) {
    bar->onChange.Add(this, [this, axis](float value) {
      // Without this check, the SetValue below could come back through SetPosition and stop a
      // glide.
      if (!updatingBar_) SetPosition(axis, value);
    });
  }
  const ScrollAxis motion = Measure(axis).motion;
  bar->Self().SetActive(motion.range > 0);
  // A view of 400 with a range of 1200 shows a quarter of the content, so the size is 0.25.
  bar->size = motion.range > 0
                  ? std::max(kShortestHandle, motion.viewLength / (motion.viewLength + motion.range))
                  : 1;
  updatingBar_ = true;
  bar->SetValue(Along(Position(), axis));
  updatingBar_ = false;
}

}  // namespace tovin
