/*
 * Describes the fields and handlers of classes by name, so that values can be set from text and
 * copied without knowing the type, and keeps the register of component types. Owners are passed as
 * untyped pointers and reached through the functions stored with each field, so a caller must pair
 * an object with the schema of its own class.
 */
#include "engine/scene/schema.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace tovin {
namespace {

struct Registry {
  std::map<std::string, ComponentType, std::less<>> byName;
  std::unordered_map<std::type_index, ComponentType> byType;
};

Registry& TheRegistry() {
  // Built on first use, so types can register during static initialization, whatever the order of
  // the source files.
  static Registry registry;
  return registry;
}

}  // namespace

Schema::Schema(void (*describe)(Schema&)) { describe(*this); }

Schema::FieldInfo& Schema::AddField(const char* name, MemberKey member, decltype(FieldInfo::locate) locate,
                                    decltype(FieldInfo::copy) copy) {
  return fields_.emplace_back(FieldInfo{name, member, locate, copy});
}

// Applies to the field added last, so it must follow that field's description.
Schema& Schema::NameChoices(std::initializer_list<const char*> names) {
  fields_.back().choices.assign(names.begin(), names.end());
  return *this;
}

Schema& Schema::AddHandler(const char* name, MemberKey method, decltype(HandlerInfo::call) call) {
  // A handler described again under the same name replaces the inherited one.
  std::erase_if(handlers_, [name](const HandlerInfo& inherited) { return inherited.name == name; });
  handlers_.push_back({name, method, call});
  return *this;
}

void Schema::Set(void* owner, std::string_view name, std::string_view text,
                 const FieldContext& context) const {
  const auto field = std::ranges::find(fields_, name, &FieldInfo::name);
  if (field == fields_.end() || !field->parse) throw Fault("no such field");
  void* value = field->locate(owner, field->member);
  if (field->choices.empty()) return field->parse(value, text, context);
  const auto choice = std::ranges::find(field->choices, text);
  if (choice == field->choices.end()) {
    throw Fault(fmt::format("\"{}\" is not one of {}", text, Join(field->choices, ", ")));
  }
  // A named choice is parsed as its position: with choices "Left" and "Right", the text "Right" is
  // handed on as "1".
  field->parse(value, std::to_string(choice - field->choices.begin()), context);
}

const Schema::FieldInfo& Schema::GetList(std::string_view element) const {
  const auto field = std::ranges::find(fields_, element, &FieldInfo::name);
  if (field == fields_.end() || !field->append) throw Fault("no such list");
  return *field;
}

// The pointer leads into handlers_, so it holds only while no handler is added or replaced.
const HandlerInfo* Schema::FindHandler(std::string_view name) const {
  const auto handler = std::ranges::find(handlers_, name, &HandlerInfo::name);
  return handler == handlers_.end() ? nullptr : &*handler;
}

void Schema::Copy(const void* from, void* to, const CopyMap& map) const {
  for (const FieldInfo& field : fields_) {
    // The cast is there because locate serves both sides and takes a mutable pointer.
    field.copy(field.locate(const_cast<void*>(from), field.member), field.locate(to, field.member), map);
  }
}

const ComponentType* ComponentType::Named(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  return found == TheRegistry().byName.end() ? nullptr : &found->second;
}

const ComponentType* ComponentType::Of(const Component& component) {
  // typeid gives the component's actual class and the match is exact: an unregistered subclass of
  // a registered type is not found.
  const auto found = TheRegistry().byType.find(typeid(component));
  return found == TheRegistry().byType.end() ? nullptr : &found->second;
}

bool ComponentType::Add(const char* name, const std::type_info& type, ComponentType entry) {
  TheRegistry().byType.emplace(type, entry);
  // emplace leaves an existing entry alone, so a name already taken keeps its first type and the
  // result is false.
  return TheRegistry().byName.emplace(name, entry).second;
}

}  // namespace tovin
