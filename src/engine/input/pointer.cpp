/*
 * Finds which object a pointer event belongs to and calls the handlers on it. A hit test gives the
 * object under a point, ReceiverOf climbs from it to the nearest one with a willing handler, and
 * SendPointerEvent calls the handlers there. Both the search and the delivery go through
 * VisitHandler, so they apply the same test. FindTapPoint works the other way round, from an
 * object to a point where a tap would reach it.
 */
#include "engine/input/pointer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"

namespace tovin {
namespace {

using enum PointerAction;

// Calls `visit(handler, method)` if the component implements the interface that the action belongs to.
template <class Visit>
void VisitHandler(Component& component, PointerAction action, Visit visit) {
  // The method's class tells which interface to cast to. A component that is inactive or declines
  // the action is passed over, so the event can bubble on.
  const auto with = [&]<class Handler>(void (Handler::*method)(const PointerEvent&)) {
    auto* handler = dynamic_cast<Handler*>(&component);
    if (handler && component.IsActive() && handler->Handles(action)) visit(*handler, method);
  };
  switch (action) {
    case Enter: return with(&EnterHandler::OnPointerEnter);
    case Exit: return with(&EnterHandler::OnPointerExit);
    case Down: return with(&PressHandler::OnPointerDown);
    case Up: return with(&PressHandler::OnPointerUp);
    case Click: return with(&ClickHandler::OnPointerClick);
    case PotentialDrag: return with(&DragHandler::OnPotentialDrag);
    case BeginDrag: return with(&DragHandler::OnBeginDrag);
    case Drag: return with(&DragHandler::OnDrag);
    case EndDrag: return with(&DragHandler::OnEndDrag);
    case Drop: return with(&DropHandler::OnDrop);
    case Wheel: return with(&WheelHandler::OnWheel);
  }
}

bool Handles(const Object& object, PointerAction action) {
  bool handles = false;
  for (const auto& component : object.Components()) {
    VisitHandler(*component, action, [&](auto&, auto) { handles = true; });
  }
  return handles;
}

// Overload resolution picks the second for enter and exit only, so a hovering mouse is withheld
// from those handlers alone and its wheel events still arrive.
bool IgnoresHover(const PointerTarget&) { return false; }
bool IgnoresHover(const EnterHandler& handler) { return !handler.FollowsHover(); }

// One climb for three actions, so the nearest object with any of them wins.
Ref<Object> TapReceiverOf(const Ref<Object>& from) {
  for (Object* object = from.Get(); object; object = object->ParentPointer()) {
    if (Handles(*object, Down) || Handles(*object, Click) || Handles(*object, Drag)) return object;
  }
  return nullptr;
}

bool AnythingTakesPresses(const Object& object) {
  return std::ranges::any_of(object.GetAllInChildren<Graphic>(),
                             [](const Ref<Graphic>& graphic) { return graphic->takesPresses; });
}

bool TapReaches(const Object& object, Vec2 screenPoint) {
  const Ref<Object> hit = HitObjectAt(screenPoint);
  if (!hit) return false;
  // A button's icon takes no presses itself, but a tap on it is a tap on the button.
  return hit->IsInside(object) || (object.IsInside(*hit) && Handles(*hit, Click) && !Handles(object, Click));
}

}  // namespace

void PointerTarget::Prepare(Component& component) { SetTakesPresses(component.Self(), true); }

void SetTakesPresses(Object& object, bool takes) {
  // Added before the loop, so that the new component is among those the loop checks.
  if (takes && !object.Pointer<Graphic>()) object.Add<HitArea>();
  for (const auto& component : object.Components()) {
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) graphic->takesPresses = takes;
  }
}

Ref<Object> ReceiverOf(const Ref<Object>& from, PointerAction action) {
  for (Object* object = from.Get(); object; object = object->ParentPointer()) {
    if (Handles(*object, action)) return object;
  }
  return nullptr;
}

void SendPointerEvent(const Ref<Object>& object, PointerAction action, const PointerEvent& event) {
  if (!object) return;
  // Ordered in a list of its own before any handler runs. Of several that act first, the last in
  // the object's component order comes first.
  std::vector<Component*> components;
  for (const auto& component : object->Components()) {
    const auto* target = dynamic_cast<PointerTarget*>(component.get());
    if (target)
      components.insert(target->ActsFirst() ? components.begin() : components.end(), component.get());
  }
  for (Component* component : components) {
    // Asks again just before each call, so a component that an earlier handler made inactive is
    // skipped.
    VisitHandler(*component, action, [&](auto& handler, auto method) {
      if (event.fingerId == PointerEvent::kHover && IgnoresHover(handler)) return;
      component->Guard("pointer event", [&] { (handler.*method)(event); });
    });
  }
}

void SendToAncestors(const Object& object, PointerAction action, const PointerEvent& event) {
  for (Ref<Object> ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
    SendPointerEvent(ancestor, action, event);
  }
}

Ref<Object> HitObjectAt(Vec2 screenPoint) {
  const std::vector<Graphic*> hits = HitTest(screenPoint);
  return hits.empty() ? nullptr : &hits.front()->Self();
}

Ref<Object> TapTargetAt(Vec2 screenPoint) { return TapReceiverOf(HitObjectAt(screenPoint)); }

std::optional<Vec2> FindTapPoint(const Object& object) {
  // Tried as pairs, centre first: (0.5, 0.5), (0.3, 0.5), (0.7, 0.5) and so on, 25 at most.
  static constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
  if (!object.IsActive()) return std::nullopt;
  // Most of a screen is decoration, and needs no hit tests to tell.
  if (!AnythingTakesPresses(object) && !ReceiverOf(object.Parent(), Click)) return std::nullopt;
  // Applied right to left: local to world, then world to screen. One matrix serves all the points.
  const Matrix toScreen = MainCamera().WorldToScreenMatrix() * object.WorldMatrix();
  for (const float up : kFractions) {
    for (const float across : kFractions) {
      const Vec2 point = toScreen.Point(object.LocalRect().At({across, up}));
      if (TapReaches(object, point)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace tovin
