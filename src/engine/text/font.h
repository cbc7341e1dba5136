#pragma once

#include <string>
#include <string_view>

namespace tovin {

struct FieldContext;
template <class T>
struct FieldCodec;

// A font family, or none, which draws in Andika. Whatever the family lacks comes from Andika and then from
// Noto, so any font can show any script. A template gives the family: font="Noto Sans Arabic". A language's
// font also names the language, by its BCP 47 tag, since one font may draw a letter as each language writes
// it: Marathi's ल is not Hindi's.
class Font {
 public:
  Font() = default;
  explicit Font(std::string_view family, std::string_view language = {})
      : family_(family), language_(language) {}

  explicit operator bool() const { return !family_.empty(); }
  bool operator==(const Font&) const = default;
  const std::string& Name() const { return family_; }
  const std::string& Language() const { return language_; }
  bool IsInstalled() const;

 private:
  std::string family_;
  std::string language_;
};

template <>
struct FieldCodec<Font> {
  static Font Parse(std::string_view text, const FieldContext& context);
};

}  // namespace tovin
