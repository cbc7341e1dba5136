/*
 * Turns the positions of one pointer into enter, press, drag, click and exit events. A finger's
 * track goes through Press, then Move each frame, then Release; a hovering mouse uses Hover and
 * Leave. Press picks the receivers and later steps work from them, while Locate refreshes the
 * shared event_ that is sent. Press doesn't reset reach_ or dragging_, so each press needs a new
 * track.
 */
#include "engine/input/pointer_track.h"

#include <algorithm>

#include "engine/input/selection.h"
#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace tovin {
namespace {

using enum PointerAction;

// Distances in canvas units, so that they are the same share of any screen.
constexpr float kDragStart = 8;
constexpr float kDragStartOverButton = 20;
constexpr float kTapWobble = 48;

// On a screen twice the reference height, 96 pixels are 48 units.
float InCanvasUnits(float pixels) { return pixels * kReferenceSize.y / MainCamera().PixelRect().size.y; }

}  // namespace

void PointerTrack::Press(int fingerId, Vec2 position) {
  event_.fingerId = fingerId;
  event_.pressPosition = position;
  Locate(position, position);
  event_.pressed = event_.hit;
  pressReceiver_ = ReceiverOf(event_.hit, Down);
  clickReceiver_ = ReceiverOf(event_.hit, Click);
  dragReceiver_ = ReceiverOf(event_.hit, Drag);

  // Done before Down is sent, so that a down handler can select something and keep it selected.
  const Ref<Object> selected = Selection::Current();
  if (selected && selected != pressReceiver_) Selection::Clear();
  UpdateEntered();
  Send(pressReceiver_, Down);
  Send(dragReceiver_, PotentialDrag);
}

void PointerTrack::Move(Vec2 position) {
  Locate(position, event_.position);
  // A maximum, so sliding back to the start doesn't undo the distance.
  reach_ = std::max(reach_, InCanvasUnits(Distance(position, event_.pressPosition)));
  UpdateEntered();
  if (event_.delta == Vec2()) return;
  if (!dragging_ && ShouldBeginDrag()) StartDragging();
  if (dragging_) Send(dragReceiver_, Drag);
}

void PointerTrack::Release(bool cancelled) {
  event_.cancelled = cancelled;
  // Decided first, because an up handler often moves or covers what was pressed.
  const bool click = !cancelled && IsClick();
  Send(pressReceiver_, Up);
  if (click) {
    Send(clickReceiver_, Click);
  } else if (dragging_ && !cancelled) {
    Send(ReceiverOf(event_.hit, Drop), Drop);
  }
  if (dragging_) Send(dragReceiver_, EndDrag);
  Leave();
}

void PointerTrack::Hover(Vec2 position, Vec2 wheel) {
  // A resting mouse costs no hit test.
  if (hovering_ && position == event_.position && wheel == Vec2()) return;
  Locate(position, std::exchange(hovering_, true) ? event_.position : position);
  event_.wheel = wheel;
  UpdateEntered();
  if (wheel != Vec2()) Send(ReceiverOf(event_.hit, Wheel), Wheel);
}

void PointerTrack::Leave() {
  hovering_ = false;
  for (const Ref<Object>& object : std::exchange(entered_, {})) Send(object, Exit);
}

void PointerTrack::Locate(Vec2 position, Vec2 from) {
  event_.position = position;
  event_.delta = position - from;
  event_.world = MainCamera().ScreenToWorld(position);
  event_.worldDelta = event_.world - MainCamera().ScreenToWorld(from);
  event_.hit = HitObjectAt(position);
}

void PointerTrack::UpdateEntered() {
  std::vector<Ref<Object>> now;
  for (Ref<Object> object = event_.hit; object; object = object->Parent()) now.push_back(object);
  // Moving from B to C, both inside A, sends exit to B and enter to C; A gets neither.
  const std::vector<Ref<Object>> before = std::exchange(entered_, now);
  for (const Ref<Object>& object : before) {
    if (std::find(now.begin(), now.end(), object) == now.end()) Send(object, Exit);
  }
  for (const Ref<Object>& object : now) {
    if (std::find(before.begin(), before.end(), object) == before.end()) Send(object, Enter);
  }
}

bool PointerTrack::ShouldBeginDrag() const {
  if (!dragReceiver_) return false;
  // A button in a scroll view, for one: 12 units would start a drag elsewhere but not here, so a
  // shaky tap stays a click.
  if (clickReceiver_ && clickReceiver_->IsInside(*dragReceiver_) && clickReceiver_ != dragReceiver_) {
    return reach_ > kDragStartOverButton;
  }
  const DragHandler* handler = dragReceiver_->Pointer<DragHandler>();
  return reach_ > kDragStart || (handler && handler->DragsAtOnce());
}

void PointerTrack::StartDragging() {
  dragging_ = true;
  event_.dragged = dragReceiver_;
  // Measured again from the press: landing at x 100 and passing 104 to reach 112 begins the drag
  // with a delta of 12, not 8.
  Locate(event_.position, event_.pressPosition);
  if (clickReceiver_ != dragReceiver_) clickReceiver_ = nullptr;
  if (pressReceiver_ && pressReceiver_ != dragReceiver_ && pressReceiver_->IsInside(*dragReceiver_)) {
    // Cleared as it gets its early Up, so that Release sends no second one.
    Send(std::exchange(pressReceiver_, nullptr), Up);
  }
  Send(dragReceiver_, BeginDrag);
}

bool PointerTrack::IsClick() const {
  if (!clickReceiver_ || (dragging_ && reach_ > kTapWobble)) return false;
  if (ReceiverOf(event_.hit, Click) == clickReceiver_) return true;
  // Off the receiver but within the wobble, the click counts only if a tap could still reach it,
  // not when it is covered or hidden.
  return reach_ <= kTapWobble && FindTapPoint(*clickReceiver_);
}

}  // namespace tovin
