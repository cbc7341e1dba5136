/*
 * Supplies letter games with their letters, questions and picture words, following the session's
 * gameplay language. A game takes a pool from LetterPool, may feed it to a LetterBag for
 * questions, and then asks for a word, its picture and its caption by letter. Case is changed by
 * the language's own rules, and rows of choices that spell a filtered word are drawn again.
 */
#include "games/common/letters.h"

#include <algorithm>

#include "app/common/letter_case.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/sprite_getter.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "profiles/store/word_filter.h"

namespace tovin {
namespace {

// Letter by letter, so that each takes its language's own case: a Turkish "I" is "ı" in small letters.
std::string ByLetter(std::string_view word, std::string (*convert)(std::string_view)) {
  std::string converted;
  for (const char32_t point : ToCodePoints(word)) converted += convert(ToUtf8(std::u32string(1, point)));
  return converted;
}

}  // namespace

Letters LetterPool(LetterCase letterCase, size_t atLeast) {
  const bool capitals = letterCase == LetterCase::Capital;
  const Letters& own =
      capitals ? CharactersManager::char_upper_nontracing : CharactersManager::char_lower_nontracing;
  // With atLeast at 5, a language of 5 letters keeps its own and one of 4 gets the English
  // letters.
  if (Session::gameplayLocale != "EN" && own.size() >= atLeast) return own;
  return capitals ? CharactersManager::char_upper_en : CharactersManager::char_lower_en;
}

int LetterNumber(std::string_view letter) {
  const Letter* found = CharactersManager::Find(letter);
  return found ? found->number : 0;
}

bool SpellsFilteredWord(const Letters& letters) { return WordFilter::SpellsRemovableWord(Join(letters, "")); }

// The whole row has to match, regardless of case. If "bad" were on the list, B, A, D would match
// but B, A, D, E would not.
bool ReadsAsFilteredWord(const Letters& letters) {
  const std::string row = ToLower(Join(letters, ""));
  return std::ranges::any_of(WordFilter::lstRemovableWords,
                             [&](const std::string& word) { return ToLower(word) == row; });
}

LetterBag::Question LetterBag::Draw(size_t choices) {
  // An empty bag is refilled from the full list, so a letter can come again only once the others
  // have been asked.
  if (PendingLetterList.empty()) PendingLetterList = LetterList;
  Question question;
  // A rejected row is drawn afresh, answer included. This is why the pool must be larger than the
  // row: with equal sizes each draw would hold the same letters, and a filtered set would repeat
  // for ever.
  do {
    question.answer = Random::Pick(PendingLetterList);
    question.choices = LetterList;
    std::erase(question.choices, question.answer);
    Random::Shuffle(question.choices);
    // For 4 choices this keeps 3 wrong letters, and the answer makes the fourth. `choices` must be
    // at least 1, as the subtraction is unsigned.
    question.choices.resize(choices - 1);
    question.choices.push_back(question.answer);
  } while (SpellsFilteredWord(question.choices));
  Random::Shuffle(question.choices);
  // Left until the row is accepted, so that a rejected draw does not use up its letter.
  std::erase(PendingLetterList, question.answer);
  return question;
}

std::optional<PictureWord> RandomWord(std::string_view letter) {
  const std::vector<PictureWord> words = CharactersManager::WordsOf(letter);
  if (words.empty()) return std::nullopt;
  return Random::Pick(words);
}

Sprite WordPicture(const PictureWord& word) {
  return SpriteGetter::GetSprite(word.id, word.PictureLanguage(Session::gameplayLocale));
}

std::string WordCaption(std::string_view letter, LetterCase letterCase, const PictureWord& word) {
  const bool latin = LanguageTraits::IsLatin(Session::gameplayLocale);
  const bool capital = letterCase == LetterCase::Capital;
  // Word 12 of letter number 3 gives "con-3_12", or "vowel-3_12" for a small letter in a language
  // without Latin script.
  const std::string id =
      fmt::format("{}-{}_{}", capital || latin ? "con" : "vowel", LetterNumber(letter), word.id);
  const std::string caption = LocaleManager::GetTextFromIDByLocaleCode(id, Session::gameplayLocale);
  if (!latin || caption.empty()) return caption;
  if (!capital) return ByLetter(caption, CaseConversion::CustomLower);
  // Vietnamese words under a capital are written in capitals throughout.
  if (Session::gameplayLocale == "VI") return ToCapitalLettersIn(Session::gameplayLocale, caption);
  // A letter of two begins its word as it is written in capitals: the Dutch "IJs", not "Ijs".
  const std::string small = CaseConversion::CustomLower(letter);
  if (ToCodePoints(small).size() > 1 && caption.starts_with(small))
    return std::string(letter) + caption.substr(small.size());
  // Split by code point rather than by byte, since a first letter such as "é" takes more than one
  // byte.
  const std::u32string points = ToCodePoints(caption);
  return CaseConversion::CustomUpper(ToUtf8(points.substr(0, 1))) + ToUtf8(points.substr(1));
}

}  // namespace tovin
