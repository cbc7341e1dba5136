/*
 * Splits, joins, parses and changes the case of UTF-8 text. Case mapping goes through code points
 * with ICU, either one at a time without a language or by the rules of a given one. The functions
 * return new strings, apart from Trim, whose result is a view into its argument and must not
 * outlive that text.
 */
#include "engine/core/strings.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cmath>

namespace tovin {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars does not accept a leading plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be a number, so "12px" gives none. from_chars also reads "inf" and "nan",
  // which the last test turns away.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string MapCase(std::string_view text, UChar32 (*map)(UChar32)) {
  std::u32string codePoints = ToCodePoints(text);
  for (char32_t& codePoint : codePoints) codePoint = map(codePoint);
  return ToUtf8(codePoints);
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  // Empty pieces are kept: "a,,b," gives "a", "", "b" and "", and an empty text gives one empty
  // piece.
  for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
    pieces.emplace_back(text.substr(0, end));
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitList(std::string_view text, char separator) {
  std::vector<std::string> items;
  for (const std::string& piece : Split(text, separator)) {
    if (const std::string_view item = Trim(piece); !item.empty()) items.emplace_back(item);
  }
  return items;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (const std::string& piece : pieces) {
    // Compares addresses, not text, so a later piece equal to the first still gets its separator.
    if (&piece != &pieces.front()) joined += separator;
    joined += piece;
  }
  return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Replaced text is not searched again: "aa" to "a" turns "aaaa" into "aa". An empty `from` would
  // match forever, so it leaves the text as it is.
  for (size_t at; !from.empty() && (at = text.find(from)) != text.npos;
       text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  for (int at = 0, length = static_cast<int>(text.size()); at < length;) {
    UChar32 codePoint;
    // Moves `at` past the bytes it reads; malformed ones become U+FFFD, so bad input still yields
    // text.
    U8_NEXT_OR_FFFD(bytes, at, length, codePoint);
    codePoints.push_back(codePoint);
  }
  return codePoints;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string text;
  for (const char32_t codePoint : codePoints) {
    char bytes[U8_MAX_LENGTH];
    int length = 0;
    U8_APPEND_UNSAFE(bytes, length, codePoint);
    text.append(bytes, length);
  }
  return text;
}

std::string ToLower(std::string_view text) { return MapCase(text, u_tolower); }
std::string ToUpper(std::string_view text) { return MapCase(text, u_toupper); }

std::string ToUpperIn(std::string_view language, std::string_view text) {
  const icu::Locale locale(ToLower(language).c_str());
  std::string upper;
  // Maps the text as a whole, so it may grow: German "straße" becomes "STRASSE".
  icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
      .toUpper(locale)
      .toUTF8String(upper);
  return upper;
}
namespace {

std::string MapLettersIn(std::string_view language, std::string_view text, bool toCapitals) {
  const icu::Locale locale(ToLower(language).c_str());
  std::u32string mapped;
  for (const char32_t letter : ToCodePoints(text)) {
    icu::UnicodeString other(static_cast<UChar32>(letter));
    toCapitals ? other.toUpper(locale) : other.toLower(locale);
    // Keeps one code point for each one read, so positions still match the source. German "ß"
    // would become "SS", so it falls back to the simple mapping, which leaves it alone; Turkish
    // "i" becomes the single "İ" and is taken.
    if (other.countChar32() == 1)
      mapped.push_back(static_cast<char32_t>(other.char32At(0)));
    else
      mapped.push_back(static_cast<char32_t>(toCapitals ? u_toupper(letter) : u_tolower(letter)));
  }
  return ToUtf8(mapped);
}

}  // namespace

std::string ToSmallLettersIn(std::string_view language, std::string_view text) {
  return MapLettersIn(language, text, false);
}
std::string ToCapitalLettersIn(std::string_view language, std::string_view text) {
  return MapLettersIn(language, text, true);
}

// Equal texts are settled without building the two lowered copies.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) { return a == b || ToLower(a) == ToLower(b); }

}  // namespace tovin
