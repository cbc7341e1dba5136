/*
 * Turns handler names written in templates into bindings and calls them when a signal fires. Parse
 * looks each name up once, so Call goes straight to the stored component and handler. CallHandler
 * does the lookup and the call in one go, for code that has only a name. Both ways end in Invoke.
 */
#include "engine/scene/signal.h"

#include "engine/assets/library.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace tovin {
namespace {

// `upTo` itself is still searched; after it the walk ends. The nearest object wins, and on one
// object the first component that describes the handler. Components of unregistered types are
// passed over.
std::pair<Component*, const HandlerInfo*> FindHandler(Object& from, const Object& upTo,
                                                      std::string_view name) {
  for (Object* object = &from; object; object = object == &upTo ? nullptr : object->ParentPointer()) {
    for (const auto& component : object->Components()) {
      const ComponentType* type = ComponentType::Of(*component);
      if (const HandlerInfo* handler = type ? type->GetSchema().FindHandler(name) : nullptr) {
        return {component.get(), handler};
      }
    }
  }
  throw Fault(fmt::format("no handler \"{}\"", name));
}

void Invoke(Component& target, const HandlerInfo& handler, Object& sender,
            const std::optional<std::string>& argument, const void* value, const std::type_info& valueType) {
  target.Guard(handler.name.c_str(), [&] {
    handler.call(target, handler.method, {{sender, Scene::World(), Resources()}, argument, value, valueType});
  });
}

}  // namespace

Bindings Bindings::Parse(std::string_view text, const FieldContext& context) {
  Bindings parsed;
  for (const std::string& one : SplitList(text, ';')) parsed.bindings_.push_back(ParseOne(one, context));
  return parsed;
}

Bindings::Binding Bindings::ParseOne(std::string_view text, const FieldContext& context) {
  std::optional<std::string> argument;
  // The argument is cut off first, so a colon inside it is not taken for the one after an object's
  // name. "OnPick(3)" has open = 6 and size 9, which leaves 9 - 6 - 2 = 1 character, "3".
  if (const size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
    argument = text.substr(open + 1, text.size() - open - 2);
    text = text.substr(0, open);
  }
  const size_t colon = text.find(':');
  Object& from = colon == text.npos ? context.object : context.FindObject(text.substr(0, colon));
  // Without a colon, npos + 1 wraps to 0 and the whole text is the handler's name.
  const auto [target, handler] = FindHandler(from, context.root, text.substr(colon + 1));
  return {context.object, target, handler, std::move(argument)};
}

void Bindings::Remap(const CopyMap& map) {
  for (Binding& binding : bindings_) {
    RemapField(binding.sender, map);
    RemapField(binding.target, map);
  }
}

void Bindings::Call(const void* value, const std::type_info& valueType) const {
  // Loops over a copy, since a handler may change or clear these very bindings.
  for (const Binding& binding : std::vector(bindings_)) {
    if (!binding.target) continue;
    Invoke(*binding.target, *binding.handler, *binding.sender, binding.argument, value, valueType);
  }
}

void CallHandler(Object& object, std::string_view name, std::optional<std::string> argument) {
  try {
    const auto [target, handler] = FindHandler(object, Scene::World(), name);
    // typeid(void) equals no parameter's type, so the null value is not read.
    Invoke(*target, *handler, object, argument, nullptr, typeid(void));
  } catch (const Fault&) {
    ReportCurrentException(object.Path());
  }
}

}  // namespace tovin
