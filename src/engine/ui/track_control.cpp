/*
 * Turns pointer places and arrow keys into fractions and steps along the track, which the derived
 * control makes into a value and shows through Span. Direction is settled here, so derived code
 * can treat values as growing forward.
 */
#include "engine/ui/track_control.h"

#include "engine/scene/schema.h"

namespace tovin {

void TrackControl::Describe(Schema& schema) {
  Selectable::Describe(schema);
  schema.Field("handle", &TrackControl::handle)
      .Choice("direction", &TrackControl::direction, {"right", "left", "up", "down"})
      .Field("onChange", &TrackControl::onChange);
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  if (!IsUsable()) return;
  // Grab comes first, because DragTo may rely on the grip it records.
  Grab(FractionAt(event));
  DragTo(FractionAt(event));
}

void TrackControl::OnDrag(const PointerEvent& event) {
  if (IsUsable()) DragTo(FractionAt(event));
}

void TrackControl::OnMove(Side side) {
  const Axis axis = side == Side::Left || side == Side::Right ? Axis::Horizontal : Axis::Vertical;
  if (axis != TrackAxis() || !IsUsable()) return Selectable::OnMove(side);
  const bool forward = side == Side::Right || side == Side::Up;
  // With direction left, the Right key is forward on a reversed track and gives -1, the Left key
  // 1.
  Nudge(forward == IsReversed() ? -1 : 1);
}

void TrackControl::Span(Object& object, float from, float to) const {
  const Axis axis = TrackAxis();
  // Reversed, a stretch from 0 to 0.3 becomes 0.7 to 1; the anchors across the track stay as they
  // are.
  object.anchorMin = OnAxis(axis, IsReversed() ? 1 - to : from, Along(object.anchorMin, Other(axis)));
  object.anchorMax = OnAxis(axis, IsReversed() ? 1 - from : to, Along(object.anchorMax, Other(axis)));
}

float TrackControl::FractionAt(const PointerEvent& event) const {
  const Object& track = handle ? *handle->Parent() : Self();
  const Rect rect = track.LocalRect();
  const float length = Along(rect.size, TrackAxis());
  // Not limited here: a finger past the ends gives less than 0 or more than 1.
  const float fraction = length == 0 ? 0 : Along(event.LocalTo(track) - rect.min, TrackAxis()) / length;
  return IsReversed() ? 1 - fraction : fraction;
}

}  // namespace tovin
