// The kinds of language that change what a language's pack must hold. The content tool reads them too, so
// that a pack always has the clips that the game will ask for: this header needs nothing but the standard
// library.
#pragma once

#include <algorithm>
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

}  // namespace tovin::language_kinds
