// A component lists its template fields and handlers once. That list serves loading, checking and copying.
//
//   TOVIN_COMPONENT(Balloon);
//   void Balloon::Describe(Schema& schema) {
//     Graphic::Describe(schema);                      // The base class's, if it has any.
//     schema.Field("speed", &Balloon::speed_)         // <Balloon speed="2"
//         .Choice("kind", &Balloon::kind_, {"round", "long"})
//         .List("skin", &Balloon::skins_)             // <skin .../> elements, each a record with a Describe.
//         .Handler("OnPop", &Balloon::OnPop);         // onClick="OnPop"
//   }
//
// Include this in source files only; headers need just component.h.
#pragma once

#include "engine/scene/field_codec.h"
#include "engine/scene/signal.h"

namespace tovin {

// The fields and handlers of a component or of a record. An `owner` is a Component* or the record's address.
class Schema {
 public:
  struct FieldInfo {
    std::string name;
    MemberKey member;
    void* (*locate)(void* owner, MemberKey member);
    void (*copy)(const void* from, void* to, const CopyMap& map);
    void (*parse)(void* value, std::string_view text, const FieldContext& context) = nullptr;
    std::vector<std::string> choices;
    // For a list of records.
    void* (*append)(void* list) = nullptr;
    const Schema& (*itemSchema)() = nullptr;
  };

  template <class T>
  static const Schema& Of() {
    static const Schema schema(&T::Describe);
    return schema;
  }

  template <class C, class T>
  Schema& Field(const char* name, T C::*member) {
    AddField(name, member, &Locate<C, T>, &CopyValue<T>).parse = &ParseValue<T>;
    return *this;
  }

  // The names are those of the enumerators, in order from 0.
  template <class C, class T>
  Schema& Choice(const char* name, T C::*member, std::initializer_list<const char*> names) {
    return Field(name, member).NameChoices(names);
  }

  template <class C, class Record>
  Schema& List(const char* element, std::vector<Record> C::*member) {
    FieldInfo& field = AddField(element, member, &Locate<C, std::vector<Record>>, &CopyRecords<Record>);
    field.append = [](void* list) -> void* {
      return &static_cast<std::vector<Record>*>(list)->emplace_back();
    };
    field.itemSchema = &Of<Record>;
    return *this;
  }

  // An attribute that sets other fields, through a component's method that takes its text. Copies keep those.
  template <class C, void (C::*kSet)(std::string_view)>
  Schema& Shorthand(const char* name) {
    const auto locate = [](void* owner, MemberKey) { return owner; };
    AddField(name, {}, locate, [](const void*, void*, const CopyMap&) {}).parse =
        [](void* owner, std::string_view text, const FieldContext&) {
          (static_cast<C*>(static_cast<Component*>(owner))->*kSet)(text);
        };
    return *this;
  }

  // The method takes nothing or one parameter (see HandlerCall). A routine is started.
  template <class C, class Result, class... Param>
  Schema& Handler(const char* name, Result (C::*method)(Param...)) {
    return AddHandler(name, method,
                      [](Component& target, MemberKey key, [[maybe_unused]] const HandlerCall& call) {
                        const auto typed = key.As<Result (C::*)(Param...)>();
                        if constexpr (std::same_as<Result, Routine>) {
                          target.Start(typed, Argument<std::remove_cvref_t<Param>>(call)...);
                        } else {
                          (static_cast<C&>(target).*typed)(Argument<std::remove_cvref_t<Param>>(call)...);
                        }
                      });
  }

  // These two throw Fault for an unknown name or a bad value.
  void Set(void* owner, std::string_view name, std::string_view text, const FieldContext& context) const;
  const FieldInfo& GetList(std::string_view element) const;
  const HandlerInfo* FindHandler(std::string_view name) const;
  void Copy(const void* from, void* to, const CopyMap& map) const;

 private:
  explicit Schema(void (*describe)(Schema&));
  FieldInfo& AddField(const char* name, MemberKey member, decltype(FieldInfo::locate) locate,
                      decltype(FieldInfo::copy) copy);
  Schema& NameChoices(std::initializer_list<const char*> names);
  Schema& AddHandler(const char* name, MemberKey method, decltype(HandlerInfo::call) call);

  template <class C, class T>
  static void* Locate(void* owner, MemberKey member) {
    using Base = std::conditional_t<std::derived_from<C, Component>, Component, C>;
    return &(static_cast<C*>(static_cast<Base*>(owner))->*member.As<T C::*>());
  }
  template <class T>
  static void ParseValue(void* value, std::string_view text, const FieldContext& context) {
    *static_cast<T*>(value) = FieldCodec<T>::Parse(text, context);
  }
  template <class T>
  static void CopyValue(const void* from, void* to, const CopyMap& map) {
    RemapField(*static_cast<T*>(to) = *static_cast<const T*>(from), map);
  }
  template <class Record>
  static void CopyRecords(const void* from, void* to, const CopyMap& map) {
    for (const Record& record : *static_cast<const std::vector<Record>*>(from)) {
      Of<Record>().Copy(&record, &static_cast<std::vector<Record>*>(to)->emplace_back(), map);
    }
  }
  template <class T>
  static T Argument(const HandlerCall& call) {
    if constexpr (requires { sizeof(FieldCodec<T>); }) {
      if (call.argument) return FieldCodec<T>::Parse(*call.argument, call.context);
    }
    if (call.valueType == typeid(T)) return *static_cast<const T*>(call.value);
    if constexpr (requires { FieldCodec<T>::On(call.context.object); })
      return FieldCodec<T>::On(call.context.object);
    throw Fault("the handler needs an argument");
  }

  std::vector<FieldInfo> fields_;
  std::vector<HandlerInfo> handlers_;
};

// A kind of component that templates can name and that copies of a subtree keep.
struct ComponentType {
  std::unique_ptr<Component> (*create)();
  const Schema& (*GetSchema)();

  // Null when not registered.
  static const ComponentType* Named(std::string_view name);
  static const ComponentType* Of(const Component& component);

  template <class T>
  static bool Register(const char* name) {
    return Add(name, typeid(T), {[] { return std::unique_ptr<Component>(new T()); }, &Schema::Of<T>});
  }
  static bool Add(const char* name, const std::type_info& type, ComponentType entry);
};

#define TOVIN_COMPONENT(Type) \
  [[maybe_unused]] static const bool kIsRegistered##Type = ::tovin::ComponentType::Register<Type>(#Type)

// A second name for a component whose class was renamed, for templates already out in the world (a game pack
// fetched and stored by an older build). Templates of this build use the class's own name.
#define TOVIN_COMPONENT_FORMERLY(Type, OldName)                         \
  [[maybe_unused]] static const bool kIsRegistered##Type##As##OldName = \
      ::tovin::ComponentType::Register<Type>(#OldName)

}  // namespace tovin
