#pragma once

#include <string>
#include <string_view>

namespace tovin {

// Replaces each Arabic-script letter by the presentation form that its neighbours call for, and lam with alef
// by their ligature. The order, the vowel signs and all other characters stay as they are.
std::u32string JoinArabicLetters(std::u32string_view text);

inline bool IsPresentationForm(char32_t code) {
  return (code >= 0xFB50 && code <= 0xFDEF) || (code >= 0xFE70 && code <= 0xFEFC);
}

}  // namespace tovin
