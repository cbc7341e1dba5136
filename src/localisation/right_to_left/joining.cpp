/*
 * Picks the presentation form of each letter from Unicode's own data, which ICU supplies. A table
 * is built once from the decompositions of the presentation forms, and a single pass over the text
 * in reading order then asks, for each letter, whether it connects to the one before and the one
 * after.
 */
#include "localisation/right_to_left/joining.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include <map>

namespace tovin {
namespace {

constexpr char32_t kLam = 0x0644;
constexpr std::u32string_view kAlefs = U"\u0622\u0623\u0625\u0627";

using FormTable = std::map<std::pair<std::u32string, int>, char32_t>;

// Unicode says of each presentation form which letters it stands for, and in which position.
FormTable ReadForms() {
  FormTable forms;
  UErrorCode status = U_ZERO_ERROR;
  const UNormalizer2* normaliser = unorm2_getNFKCInstance(&status);
  for (char32_t form = 0xFB50; form <= 0xFEFC; ++form) {
    if (!IsPresentationForm(form)) continue;
    char16_t letters[32];
    const int count = unorm2_getRawDecomposition(normaliser, form, letters, std::size(letters), &status);
    if (count <= 0) continue;
    forms[{{letters, letters + count}, u_getIntPropertyValue(form, UCHAR_DECOMPOSITION_TYPE)}] = form;
  }
  return forms;
}

// Where a form is lacking, the one without the forward join is tried, so medial falls back to
// final and initial to isolated. After that the plain letter is returned, which is how Hebrew,
// Latin and digits come through unchanged.
char32_t FormOf(const std::u32string& letters, bool joinsBefore, bool joinsAfter) {
  static const FormTable forms = ReadForms();
  const int position =
      joinsBefore ? (joinsAfter ? U_DT_MEDIAL : U_DT_FINAL) : (joinsAfter ? U_DT_INITIAL : U_DT_ISOLATED);
  if (const auto found = forms.find({letters, position}); found != forms.end()) return found->second;
  return joinsAfter ? FormOf(letters, joinsBefore, false) : letters[0];
}

int JoiningType(char32_t code) { return u_getIntPropertyValue(code, UCHAR_JOINING_TYPE); }

bool ReachesForward(char32_t code) {
  return JoiningType(code) == U_JT_DUAL_JOINING || JoiningType(code) == U_JT_JOIN_CAUSING;
}

// A right-joining letter such as alef connects to the letter before it but not to the one after.
bool ReachesBack(char32_t code) { return ReachesForward(code) || JoiningType(code) == U_JT_RIGHT_JOINING; }

// The first place from `at` that does not hold a vowel sign.
size_t SkipSigns(std::u32string_view text, size_t at) {
  while (at < text.size() && JoiningType(text[at]) == U_JT_TRANSPARENT) ++at;
  return at;
}

}  // namespace

// For beh, yeh, teh the forms are initial U+FE91, medial U+FEF4 and final U+FE96. `isReachedFor`
// carries the join from one letter to the next, and signs are skipped when looking for the
// neighbour.
std::u32string JoinArabicLetters(std::u32string_view text) {
  std::u32string joined;
  bool isReachedFor = false;
  for (size_t at = 0; at < text.size();) {
    const char32_t letter = text[at];
    size_t next = SkipSigns(text, at + 1);
    const std::u32string_view signs = text.substr(at + 1, next - at - 1);
    const char32_t following = next < text.size() ? text[next] : U' ';
    std::u32string letters{letter};
    if (letter == kLam && kAlefs.find(following) != kAlefs.npos) letters += text[next++];

    // For a ligature the last letter is the alef, which does not reach forward, so `following` may
    // still name that alef here.
    const bool joinsAfter = ReachesForward(letters.back()) && ReachesBack(following);
    joined += FormOf(letters, isReachedFor, joinsAfter);
    joined += signs;
    isReachedFor = joinsAfter;
    at = next;
  }
  return joined;
}

}  // namespace tovin
