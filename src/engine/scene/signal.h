#pragma once

#include <typeinfo>

#include "engine/core/event.h"
#include "engine/scene/field_codec.h"

namespace tovin {

// What a handler is called with. Its one parameter, if it has one, is the binding's argument when
// there is one, else the signal's value when the types agree, else (for a Ref) the sender.
struct HandlerCall {
  FieldContext context;
  const std::optional<std::string>& argument;
  const void* value;
  const std::type_info& valueType;
};

struct HandlerInfo {
  std::string name;
  MemberKey method;
  void (*call)(Component& target, MemberKey method, const HandlerCall& call);
};

// Handlers named in a template: "OnYes", "OnPick(3)", "Lion:Wave" (on that object), several joined by ";".
// Without an object, a handler is sought on the sender and then on its ancestors.
class Bindings {
 public:
  static Bindings Parse(std::string_view text, const FieldContext& context);
  void Remap(const CopyMap& map);
  void Call(const void* value = nullptr, const std::type_info& valueType = typeid(void)) const;
  bool IsEmpty() const { return bindings_.empty(); }

 private:
  struct Binding {
    Ref<Object> sender;
    Ref<Component> target;
    const HandlerInfo* handler;
    std::optional<std::string> argument;
  };
  static Binding ParseOne(std::string_view text, const FieldContext& context);

  std::vector<Binding> bindings_;
};

// Calls the described handler of that name on the object or its nearest ancestor; a fault if none has it.
void CallHandler(Object& object, std::string_view name, std::optional<std::string> argument = std::nullopt);

// An event of at most one argument that is also a template field. Bound handlers run before listeners.
template <class... Args>
class Signal : public Event<Args...> {
 public:
  void operator()(Args... args) const {
    bindings.Call(static_cast<const void*>(&args)..., typeid(Args)...);
    Event<Args...>::operator()(args...);
  }
  bool HasListeners() const { return !bindings.IsEmpty() || Event<Args...>::HasListeners(); }
  void Clear() {
    bindings = {};
    Event<Args...>::Clear();
  }

  Bindings bindings;
};

template <class... Args>
struct FieldCodec<Signal<Args...>> {
  static Signal<Args...> Parse(std::string_view text, const FieldContext& context) {
    Signal<Args...> signal;
    signal.bindings = Bindings::Parse(text, context);
    return signal;
  }
  static void Remap(Signal<Args...>& signal, const CopyMap& map) { signal.bindings.Remap(map); }
};

}  // namespace tovin
