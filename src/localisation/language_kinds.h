// The kinds of language that change what a language's pack must hold. The content tool reads them too, so
// that a pack always has the clips that the game will ask for: this header needs nothing but the standard
// library.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace tovin::language_kinds {

// Indic scripts, which the game calls non-Latin: a list of consonants and one of vowels, whose clips are
// named by a letter's place in its list ("con1", "vowel1"), not by the letter.
inline constexpr std::string_view kIndic[] = {"TE", "KN", "BN", "PA", "MR", "NE", "ML", "GU", "HI"};
// Their letters are taught by their sounds as well as by their names.
inline constexpr std::string_view kPhonic[] = {"EN", "ES", "TR", "AF", "IN", "RU", "HU", "FI", "UK"};

// Their schools open on the vowels, so the choices of case and the home garland do too.
inline constexpr std::string_view kVowelsFirst[] = {"MR", "NE", "BN", "TE", "KN", "ML"};

constexpr bool IsIndic(std::string_view code) { return std::ranges::count(kIndic, code) > 0; }
constexpr bool IsPhonic(std::string_view code) { return std::ranges::count(kPhonic, code) > 0; }
constexpr bool OpensOnVowels(std::string_view code) { return std::ranges::count(kVowelsFirst, code) > 0; }

// The BCP 47 tag by which fonts know a language: most codes are their tag in capitals.
inline std::string Tag(std::string_view code) {
  constexpr std::pair<std::string_view, std::string_view> kOtherwise[] = {
      {"IN", "id"}, {"IW", "he"}, {"OD", "or"}, {"ZHsi", "zh-Hans"}, {"ZHtr", "zh-Hant"}};
  for (const auto& [ours, tag] : kOtherwise) {
    if (code == ours) return std::string(tag);
  }
  std::string tag(code);
  for (char& c : tag) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tag;
}

}  // namespace tovin::language_kinds
