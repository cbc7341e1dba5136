/*
 * Converts single lines between UTF-8 and code points, joins Arabic letters and has ICU put the
 * result in drawing order. Plain lines take that path whole, rich lines are cut at their tags and
 * rebuilt piece by piece from the end, and left-to-right lines have just their right-to-left
 * stretches replaced. Joining comes before reordering, because a letter's form depends on its
 * neighbours in reading order. BalanceTags makes each line of a broken text complete in its tags,
 * which DisplayRichLine needs, since it looks for a closing tag within the one line it is given.
 */
#include "localisation/right_to_left/display_line.h"

#include <unicode/localpointer.h>
#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "engine/core/strings.h"
#include "engine/text/markup.h"
#include "localisation/right_to_left/joining.h"

namespace tovin {
namespace {

// A tag that is not in this table counts as ordinary words and is reordered with them.
constexpr struct TagPair {
  std::string_view opening;  // Or how it begins.
  std::string_view closing;
} kTags[] = {{"<i>", "</i>"}, {"<b>", "</b>"}, {"<size=", "</size>"}, {"<color=", "</color>"}};

// By ArabicTextCore::NumeralCase. Text draws U+A001 and U+A002 as Urdu's own four and seven.
constexpr std::u32string_view kDigits[] = {U"0123456789",
                                           U"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669",
                                           U"\u06F0\u06F1\u06F2\u06F3\u06F4\u06F5\u06F6\u06F7\u06F8\u06F9",
                                           U"\u0660\u0661\u0662\u0663\uA001\u06F5\u0666\uA002\u0668\u0669"};

bool IsRightToLeft(char32_t code) {
  return u_charDirection(code) == U_RIGHT_TO_LEFT || u_charDirection(code) == U_RIGHT_TO_LEFT_ARABIC;
}

bool IsLeftToRight(char32_t code) { return u_charDirection(code) == U_LEFT_TO_RIGHT; }
bool IsSign(char32_t code) { return u_charDirection(code) == U_DIR_NON_SPACING_MARK; }

// The line in the order in which it is drawn, left to right, by the usual bidirectional rules in a
// right-to-left paragraph: a run of Latin words or numbers keeps its order, punctuation at a run's edge goes
// to the side that reads right, and brackets in right-to-left text face the other way.
std::u32string InDrawingOrder(std::u32string_view line) {
  // ICU's bidirectional functions work on UTF-16, hence the way there and back. `units` must
  // outlive the use of `bidi`, which keeps a pointer to its buffer instead of a copy.
  const auto* codes = reinterpret_cast<const UChar32*>(line.data());
  const icu::UnicodeString units = icu::UnicodeString::fromUTF32(codes, static_cast<int32_t>(line.size()));
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUBiDiPointer bidi(ubidi_open());
  ubidi_setPara(bidi.getAlias(), units.getBuffer(), units.length(), UBIDI_RTL, nullptr, &status);
  // Mirroring keeps the length, and no control is removed.
  std::u16string shown(units.length(), u'\0');
  ubidi_writeReordered(bidi.getAlias(), shown.data(), static_cast<int32_t>(shown.size()), UBIDI_DO_MIRRORING,
                       &status);
  // One check is enough for both calls, as ICU functions do nothing once the status holds a
  // failure. The fallback is a bare reversal, which turns Latin words and numbers round too.
  if (U_FAILURE(status)) return std::u32string(line.rbegin(), line.rend());
  std::u32string reordered(line.size(), U'\0');
  icu::UnicodeString(false, shown.data(), static_cast<int32_t>(shown.size()))
      .toUTF32(reinterpret_cast<UChar32*>(reordered.data()), static_cast<int32_t>(reordered.size()), status);
  return reordered;
}

// Null if `rest` does not begin with a tag of the table. The opening is compared as a prefix and
// in either case, so "<SIZE=20>" matches "<size=".
const TagPair* TagOpening(std::string_view rest) {
  for (const TagPair& tag : kTags) {
    if (EqualsIgnoringCase(rest.substr(0, tag.opening.size()), tag.opening)) return &tag;
  }
  return nullptr;
}

// Passes over a '<' that opens no known tag, such as that of "<3" or "</b>"; npos if none is left.
size_t FindOpeningTag(std::string_view text) {
  size_t at = text.find('<');
  while (at != text.npos && !TagOpening(text.substr(at))) at = text.find('<', at + 1);
  return at;
}

}  // namespace

// A single presentation form anywhere marks the text as joined already. Hebrew passes through the
// joining unchanged, so it carries no such mark.
bool NeedsDisplayForm(std::string_view text) {
  const std::u32string codes = ToCodePoints(text);
  return std::ranges::any_of(codes, IsRightToLeft) && std::ranges::none_of(codes, IsPresentationForm);
}

// Digits, spaces and signs are not counted. More than half is needed: 3 of 6 letters give 6 > 6,
// which is false, and 4 of 6 give 8 > 6. Text without letters gives false.
bool ReadsRightToLeft(std::string_view text) {
  std::u32string letters;
  for (const StyledCharacter& character : ParseMarkup(text, {})) {
    if (IsRightToLeft(character.code) || IsLeftToRight(character.code)) letters += character.code;
  }
  return !letters.empty() && IsRightToLeft(letters[0]) &&
         2 * std::ranges::count_if(letters, IsRightToLeft) > std::ssize(letters);
}

std::string DisplayPlainLine(std::string_view line, int numsFormat) {
  const std::u32string_view digits =
      kDigits[numsFormat >= 0 && numsFormat < std::ssize(kDigits) ? numsFormat : 0];
  std::u32string codes = InDrawingOrder(JoinArabicLetters(ToCodePoints(line)));
  // Digits are exchanged after the reordering, which therefore sees the same ASCII digits in every
  // format. U+A001 and U+A002 are letters to Unicode and would be ordered as left-to-right words.
  for (char32_t& code : codes) {
    if (code >= '0' && code <= '9') code = digits[code - '0'];
  }
  return ToUtf8(codes);
}

// With a, b and c as plain pieces, "a<b>b</b>c" becomes c, "<b>", b, "</b>", a, each piece
// converted by itself. Letters on the two sides of a tag therefore do not join.
std::optional<std::string> DisplayRichLine(std::string_view line, int numsFormat) {
  const size_t opening = FindOpeningTag(line);
  if (opening == line.npos) return DisplayPlainLine(line, numsFormat);
  const std::string_view closingTag = TagOpening(line.substr(opening))->closing;
  // Without a '>' this is npos, the search for the closing tag finds nothing from there, and the
  // line gives none.
  const size_t openingEnd = line.find('>', opening);
  const size_t closing = line.find(closingTag, openingEnd);
  if (closing == line.npos) return {};

  const auto inside = DisplayRichLine(line.substr(openingEnd + 1, closing - openingEnd - 1), numsFormat);
  auto shown = DisplayRichLine(line.substr(closing + closingTag.size()), numsFormat);
  if (!inside || !shown) return {};
  return shown->append(line.substr(opening, openingEnd + 1 - opening))
      .append(*inside)
      .append(closingTag)
      .append(DisplayPlainLine(line.substr(0, opening), numsFormat));
}

std::string DisplayEmbeddedWords(std::string_view line) {
  std::u32string codes = ToCodePoints(line);
  for (size_t first = 0; first < codes.size(); ++first) {
    if (!IsRightToLeft(codes[first])) continue;
    // The stretch ends after its last right-to-left letter, sign or digit before the next
    // left-to-right letter. In "call SARA 12, now", with SARA in Arabic, it is "SARA 12"; the
    // comma and the space stay where they are.
    size_t end = first;
    for (size_t at = first; at < codes.size() && !IsLeftToRight(codes[at]); ++at) {
      if (IsRightToLeft(codes[at]) || IsSign(codes[at]) || u_isdigit(codes[at])) end = at + 1;
    }
    const std::u32string shown = InDrawingOrder(JoinArabicLetters(codes.substr(first, end - first)));
    codes.replace(first, end - first, shown);
    // Steps over the converted stretch, which still holds right-to-left letters and would be
    // converted again. Its new length counts, as a lam-alef ligature makes it shorter.
    first += shown.size() - 1;
  }
  return ToUtf8(codes);
}

void BalanceTags(std::vector<std::string>& lines) {
  // Whole opening tags, outermost first, carried from line to line: "<b>one" and "two</b>" become
  // "<b>one</b>" and "<b>two</b>".
  std::vector<std::string> open;
  for (std::string& line : lines) {
    const std::string reopened = Join(open, "");
    for (size_t at = line.find('<'); at != line.npos; at = line.find('<', at + 1)) {
      const std::string_view rest = std::string_view(line).substr(at);
      if (TagOpening(rest) && Contains(rest, ">")) {
        open.emplace_back(rest.substr(0, rest.find('>') + 1));
      } else if (!open.empty() && rest.starts_with(TagOpening(open.back())->closing)) {
        open.pop_back();
      }
    }
    // Added after the scan, or the reopened tags would be put on the stack a second time.
    line.insert(0, reopened);
    if (&line == &lines.back()) break;  // A tag that is open here was never closed.
    for (auto tag = open.rbegin(); tag != open.rend(); ++tag) line += TagOpening(*tag)->closing;
  }
}

}  // namespace tovin
