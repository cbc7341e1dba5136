/*
 * Decides at the start of a drag whether this view or its ancestors take it, and keeps to that in
 * routeToParent until the drag ends, so that one side gets the whole drag.
 */
#include "app/scrolling/scroll_handler.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(ScrollHandler);

void ScrollHandler::OnPotentialDrag(const PointerEvent& event) {
  // The direction is not known yet, so both sides are told.
  SendToAncestors(Self(), PointerAction::PotentialDrag, event);
  ScrollView::OnPotentialDrag(event);
}

void ScrollHandler::OnBeginDrag(const PointerEvent& event) {
  const float across = std::abs(event.delta.x);
  const float up = std::abs(event.delta.y);
  // In a view that only scrolls vertically, a delta of (8, 3) goes to the ancestors; with equal
  // parts the view keeps the drag.
  routeToParent = (!horizontal && across > up) || (!vertical && across < up);
  routeToParent ? SendToAncestors(Self(), PointerAction::BeginDrag, event) : ScrollView::OnBeginDrag(event);
}

void ScrollHandler::OnDrag(const PointerEvent& event) {
  routeToParent ? SendToAncestors(Self(), PointerAction::Drag, event) : ScrollView::OnDrag(event);
}

void ScrollHandler::OnEndDrag(const PointerEvent& event) {
  routeToParent ? SendToAncestors(Self(), PointerAction::EndDrag, event) : ScrollView::OnEndDrag(event);
  routeToParent = false;
}

}  // namespace tovin
