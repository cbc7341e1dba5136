// Text helpers. Every string is UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

std::string_view Trim(std::string_view text);
// Keeps empty pieces and white space.
std::vector<std::string> Split(std::string_view text, char separator);
// Trims each piece and drops the empty ones.
std::vector<std::string> SplitList(std::string_view text, char separator = ',');
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }

// The whole text, less surrounding white space, must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Malformed bytes become U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);

// Case is mapped one code point at a time and the same in every language, so "ß" stays one letter.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
// As the language of that code writes capitals: Turkish "i" becomes "İ", a Greek accent goes.
std::string ToUpperIn(std::string_view language, std::string_view text);
// One code point at a time, as the language of that code pairs its letters: Turkish and Azerbaijani "I" and
// "ı", "İ" and "i". A letter whose other case would be two ("ß") is mapped as everywhere.
std::string ToSmallLettersIn(std::string_view language, std::string_view text);
std::string ToCapitalLettersIn(std::string_view language, std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tovin
