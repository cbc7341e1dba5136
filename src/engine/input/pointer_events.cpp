/*
 * Offers pointer and selection events as signals that the schema exposes by name. Handles claims
 * an action only where something listens, which lets the rest bubble to an ancestor.
 */
#include "engine/input/pointer_events.h"

#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(PointerEvents);

void PointerEvents::Describe(Schema& schema) {
  schema.Field("onDown", &PointerEvents::onDown)
      .Field("onUp", &PointerEvents::onUp)
      .Field("onClick", &PointerEvents::onClick)
      .Field("onEnter", &PointerEvents::onEnter)
      .Field("onExit", &PointerEvents::onExit)
      .Field("onBeginDrag", &PointerEvents::onBeginDrag)
      .Field("onDrag", &PointerEvents::onDrag)
      .Field("onEndDrag", &PointerEvents::onEndDrag)
      .Field("onDrop", &PointerEvents::onDrop)
      .Field("onSelect", &PointerEvents::onSelect)
      .Field("onDeselect", &PointerEvents::onDeselect)
      .Field("onSubmit", &PointerEvents::onSubmit)
      .Field("hover", &PointerEvents::hover)
      .Field("takesPresses", &PointerEvents::takesPresses);
}

void PointerEvents::Clear() {
  for (PointerSignal* signal :
       {&onDown, &onUp, &onClick, &onEnter, &onExit, &onBeginDrag, &onDrag, &onEndDrag, &onDrop}) {
    signal->Clear();
  }
  // These carry no event argument and so need a loop of their own; hover and takesPresses keep
  // their values.
  for (Signal<>* signal : {&onSelect, &onDeselect, &onSubmit}) signal->Clear();
}

void PointerEvents::Prepare(Component& component) {
  if (takesPresses) PointerTarget::Prepare(component);
}

bool PointerEvents::Handles(PointerAction action) const {
  using enum PointerAction;
  switch (action) {
    case Enter: return onEnter.HasListeners();
    case Exit: return onExit.HasListeners();
    case Down:
    // Answered together, because a PointerTrack picks one receiver by Down and sends it Up as
    // well: an object listening only to onUp must claim Down too.
    case Up: return onDown.HasListeners() || onUp.HasListeners();
    case Click: return onClick.HasListeners();
    case Drop: return onDrop.HasListeners();
    // The same holds for the drag actions, whose receiver is picked by Drag alone.
    default: return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
  }
}

}  // namespace tovin
