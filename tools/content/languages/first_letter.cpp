#include "content/languages/first_letter.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

// Vietnamese marks its tones over the letters' own marks: grave, acute, tilde, hook above and dot below.
constexpr std::u32string_view kVietnameseTones = U"\u0300\u0301\u0303\u0309\u0323";

using NormalForm = const icu::Normalizer2* (*)(UErrorCode&);

std::u32string Normalised(std::u32string_view text, NormalForm form) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* normaliser = form(status);
  std::string utf8;
  if (U_SUCCESS(status)) {
    normaliser->normalize(icu::UnicodeString::fromUTF8(ToUtf8(text)), status).toUTF8String(utf8);
  }
  if (U_FAILURE(status)) throw std::runtime_error("Unicode cannot normalise text");
  return ToCodePoints(utf8);
}

char32_t SmallLetter(char32_t letter, std::string_view code) {
  // As the language pairs them: the Turkish capital I is the dotless ı's.
  const char32_t small = ToCodePoints(ToSmallLettersIn(code, ToUtf8(std::u32string(1, letter)))).front();
  // A Latin i typed for Ukrainian's і is the same letter, as the game's casing takes it.
  return code == "UK" && small == U'i' ? U'і' : small;
}

// In the language's small letters, composed, less what is not part of a letter.
std::u32string Folded(std::string_view text, std::string_view code) {
  std::u32string letters = Normalised(ToCodePoints(text), icu::Normalizer2::getNFCInstance);
  for (char32_t& letter : letters) letter = SmallLetter(letter, code);
  if (code == "VI") {
    letters = Normalised(letters, icu::Normalizer2::getNFDInstance);
    std::erase_if(letters,
                  [](char32_t mark) { return kVietnameseTones.find(mark) != kVietnameseTones.npos; });
    letters = Normalised(letters, icu::Normalizer2::getNFCInstance);
  }
  return letters;
}

}  // namespace

const AlphabetLetter* FirstLetterOf(std::string_view word, const Language& language) {
  const std::u32string folded = Folded(word, language.code);
  const AlphabetLetter* first = nullptr;
  size_t longest = 0;
  for (const AlphabetLetter& letter : language.alphabet.letters) {
    const std::u32string form = Folded(letter.small.empty() ? letter.capital : letter.small, language.code);
    if (form.size() > longest && folded.starts_with(form)) first = &letter, longest = form.size();
  }
  return first;
}

}  // namespace tovin::tool
