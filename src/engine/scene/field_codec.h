// How the text of a template attribute becomes the value of a field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace tovin {

class Library;

// Where a field is being read.
struct FieldContext {
  Object& object;
  Object& root;            // Of the template; references never reach beyond it.
  const Library& library;  // That the template came from.

  // A name or path, sought below `object`, then below each ancestor in turn. "." and ".." work too.
  Object& FindObject(std::string_view path) const;
};

// Tells, while a subtree is copied, what stands for an object or component of the original.
class CopyMap {
 public:
  // Null for anything outside the subtree.
  virtual Tracked* CopyOf(const Tracked* original) const = 0;

 protected:
  ~CopyMap() = default;
};

// Specialise to add a field type:
//   static T Parse(std::string_view text, const FieldContext& context);  // Throws Fault when it cannot.
//   static void Remap(T& value, const CopyMap& map);                     // Only if it holds references.
template <class T>
struct FieldCodec;

#define TOVIN_FIELD_TYPE(Type)                                             \
  template <>                                                              \
  struct FieldCodec<Type> {                                                \
    static Type Parse(std::string_view text, const FieldContext& context); \
  }

TOVIN_FIELD_TYPE(bool);
TOVIN_FIELD_TYPE(int);
TOVIN_FIELD_TYPE(float);
TOVIN_FIELD_TYPE(std::string);
TOVIN_FIELD_TYPE(Vec2);    // "x,y", or one number for both.
TOVIN_FIELD_TYPE(Colour);  // As Colour::Parse.

template <class T>
void RemapField(T& value, const CopyMap& map) {
  if constexpr (requires { FieldCodec<T>::Remap(value, map); }) FieldCodec<T>::Remap(value, map);
}

// By number; Schema::Choice gives the enumerators names.
template <class T>
requires std::is_enum_v<T>
struct FieldCodec<T> {
  static T Parse(std::string_view text, const FieldContext& context) {
    return static_cast<T>(FieldCodec<int>::Parse(text, context));
  }
};

[[noreturn]] void ThrowMissingComponent(const Object& object, const std::type_info& type);

// An object, or a component, by the name or path of its object. An empty text is none.
template <class T>
struct FieldCodec<Ref<T>> {
  static Ref<T> Parse(std::string_view text, const FieldContext& context) {
    return text.empty() ? Ref<T>() : On(context.FindObject(text));
  }
  static Ref<T> On(Object& object) {
    if constexpr (std::same_as<T, Object>) {
      return object;
    } else {
      T* component = object.Pointer<T>();
      if (!component) ThrowMissingComponent(object, typeid(T));
      return component;
    }
  }
  static void Remap(Ref<T>& value, const CopyMap& map) {
    if (Tracked* copy = map.CopyOf(value.Get())) value = static_cast<T*>(copy);
  }
};

// Items are separated by commas, or by semicolons where the items hold commas (points).
// In a list of references "Cards/*" stands for every child of Cards.
template <class T>
struct FieldCodec<std::vector<T>> {
  static std::vector<T> Parse(std::string_view text, const FieldContext& context) {
    std::vector<T> items;
    for (const std::string& item :
         SplitList(text, std::same_as<T, Vec2> || Contains(text, ";") ? ';' : ',')) {
      if constexpr (requires { FieldCodec<T>::On(context.object); }) {
        if (item.ends_with("/*")) {
          const Object& parent = context.FindObject(item.substr(0, item.size() - 2));
          for (const auto& child : parent.ChildList()) items.push_back(FieldCodec<T>::On(*child));
          continue;
        }
      }
      items.push_back(FieldCodec<T>::Parse(item, context));
    }
    return items;
  }
  static void Remap([[maybe_unused]] std::vector<T>& items, [[maybe_unused]] const CopyMap& map) {
    if constexpr (!std::same_as<T, bool>) {
      for (T& item : items) RemapField(item, map);
    }
  }
};

}  // namespace tovin
