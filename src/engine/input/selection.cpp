/*
 * Holds the selected object and turns key presses into calls on its components. RouteKeys chooses
 * the route: typed keys go to a handler that is editing, otherwise arrows and submit keys go to
 * the move and submit handlers. Changes of selection and keys alike end in Send, which finds the
 * handlers by type among the object's components.
 */
#include "engine/input/selection.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace tovin {
namespace {

Ref<Object> current;
bool& navigation = PerRun(false);

constexpr std::pair<Key, Side> kArrows[] = {
    {Key::Left, Side::Left}, {Key::Right, Side::Right}, {Key::Up, Side::Up}, {Key::Down, Side::Down}};

template <class Handler, class... Params, class... Args>
void Send(const Ref<Object>& object, void (Handler::*method)(Params...), const Args&... args) {
  if (!object) return;
  std::vector<Component*> components;
  for (const auto& component : object->Components()) {
    const auto* target = dynamic_cast<PointerTarget*>(component.get());
    // With components A, B and C of which only C acts first, the calls go C, A, B.
    components.insert(target && target->ActsFirst() ? components.begin() : components.end(), component.get());
  }
  for (Component* component : components) {
    auto* handler = dynamic_cast<Handler*>(component);
    if (handler && component->IsActive())
      component->Guard("selection event", [&] { (handler->*method)(args...); });
  }
}

}  // namespace

Ref<Object> Selection::Current() { return current; }

void Selection::Select(Ref<Object> object) {
  if (object == current) return;
  // The new object is already current while OnDeselect runs, and a handler there may select
  // another. The check below then keeps OnSelect from an object that has lost the selection.
  SendDeselect(std::exchange(current, object));
  if (current == object) Send(object, &SelectHandler::OnSelect);
}

void Selection::Submit(const Ref<Object>& object) { Send(object, &SubmitHandler::OnSubmit); }
void Selection::SendDeselect(const Ref<Object>& object) { Send(object, &SelectHandler::OnDeselect); }
void Selection::SetNavigation(bool enabled) { navigation = enabled; }
bool Selection::Navigation() { return navigation; }

bool Selection::IsTyping() {
  const TypingHandler* handler = current ? current->Pointer<TypingHandler>() : nullptr;
  return handler && handler->IsEditing();
}

void Selection::RouteKeys() {
  if (IsTyping()) {
    // Current is asked for at each stroke, so when one moves the selection the rest go to the
    // newly selected object.
    for (const Keystroke& stroke : Input::Keystrokes()) Send(Current(), &TypingHandler::OnKeystroke, stroke);
    return;
  }
  if (!navigation) return;
  for (const auto& [key, side] : kArrows) {
    if (Input::KeyDown(key)) Send(Current(), &MoveHandler::OnMove, side);
  }
  if (Input::KeyDown(Key::Return) || Input::KeyDown(Key::KeypadEnter) || Input::KeyDown(Key::Space)) {
    Submit(Current());
  }
}

}  // namespace tovin
