/*
 * Turns attribute text into field values, throwing a Fault that quotes the text when it does not
 * fit. References are resolved by FindObject, which searches outwards from the object being read
 * and stops at the template's root.
 */
#include "engine/scene/field_codec.h"

namespace tovin {
namespace {

template <class T>
T Expect(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (!value) throw Fault(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

}  // namespace

Object& FieldContext::FindObject(std::string_view path) const {
  if (path.starts_with('.')) return object.At(path);
  // The nearest scope wins: from a Button inside a Card, a name is sought below Button, then below
  // Card, and so on up to and including `root`.
  for (Object* scope = &object; scope; scope = scope == &root ? nullptr : scope->ParentPointer()) {
    if (const Ref<Object> found = scope->FindBelow(path)) return *found;
  }
  // FindBelow looks beneath a scope, so the root's own name is tried separately, and last.
  if (root.name == path) return root;
  throw Fault(fmt::format("no object \"{}\"", path));
}

void ThrowMissingComponent(const Object& object, const std::type_info& type) {
  throw Fault(fmt::format("\"{}\" has no {}", object.name, TypeName(type)));
}

bool FieldCodec<bool>::Parse(std::string_view text, const FieldContext&) {
  return Expect(text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt, text,
                "true or false");
}

int FieldCodec<int>::Parse(std::string_view text, const FieldContext&) {
  return Expect(ParseInt(text), text, "a whole number");
}

float FieldCodec<float>::Parse(std::string_view text, const FieldContext&) {
  return Expect(ParseFloat(text), text, "a number");
}

std::string FieldCodec<std::string>::Parse(std::string_view text, const FieldContext&) {
  return std::string(text);
}

Vec2 FieldCodec<Vec2>::Parse(std::string_view text, const FieldContext&) {
  const size_t comma = text.find(',');
  const auto x = ParseFloat(text.substr(0, comma));
  // Without a comma the first substr spans the whole text: "3" gives (3, 3), while "3,4" gives (3,
  // 4).
  const auto y = comma == text.npos ? x : ParseFloat(text.substr(comma + 1));
  return Expect(x && y ? std::optional(Vec2(*x, *y)) : std::nullopt, text, "a pair of numbers");
}

Colour FieldCodec<Colour>::Parse(std::string_view text, const FieldContext&) {
  return Expect(Colour::Parse(text), text, "a colour");
}

}  // namespace tovin
