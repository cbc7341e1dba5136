/*
 * Gathers what a pass shows and says about one letter in the current gameplay language.
 * calculateBoardInfoInAdvance settles the letter's case first, since the picture, voice and words
 * are looked up by the result. SayUpToWord later plays such a word's phrase part by part.
 */
#include "games/finding/balloon_pop/lesson.h"

#include "app/common/letter_case.h"
#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/sprite_getter.h"
#include "engine/core/random.h"
#include "games/common/letters.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

constexpr size_t kLatinWords = 2;

Sprite LetterPicture(const std::string& shown, LetterCase letterCase) {
  const Letter* letter = CharactersManager::Find(shown);
  return SpriteGetter::GetSprite(letter ? letter->load : shown, Session::gameplayLocale, "", true,
                                 letterCase == LetterCase::Small);
}

std::vector<PictureWord> ChooseWords(const std::string& letter, const std::string& capital) {
  std::vector<PictureWord> words = CharactersManager::WordsOf(letter);
  // Both lists can be empty; the lesson then has no words, and callers must allow for that.
  if (words.empty()) words = CharactersManager::WordsOf(capital);
  if (words.empty()) return {};
  if (!LanguageTraits::IsLatin(Session::gameplayLocale)) return {Random::Pick(words)};
  // The minimum keeps resize from padding the list with blank words: five become two, but one
  // stays one.
  words.resize(std::min(words.size(), kLatinWords));
  return words;
}

}  // namespace

Lesson Lesson::calculateBoardInfoInAdvance(const std::string& capital, LetterCase letterCase) {
  Lesson lesson;
  lesson.letter = letterCase == LetterCase::Small ? CaseConversion::CustomLower(capital) : capital;
  lesson.letterPicture = LetterPicture(lesson.letter, letterCase);
  // Tested after the lookup, so a capital without a picture is simply looked up again and stays
  // empty.
  if (!lesson.letterPicture) lesson.letterPicture = LetterPicture(capital, LetterCase::Capital);
  lesson.clip_LetterPhonic = LetterVoice(lesson.letter);
  for (const PictureWord& word : ChooseWords(lesson.letter, capital)) {
    lesson.words.push_back({WordPicture(word), LetterPhrase::For(lesson.letter, word.id)});
  }
  return lesson;
}

Routine SayUpToWord(LetterPhrase phrase, float lead) {
  if (phrase.letter) co_await Say(phrase.letter, LetterPhrase::kGap);
  if (phrase.isFor) co_await Say(phrase.isFor, LetterPhrase::kGap);
  PlayVoice(phrase.word);
  // In other languages `lead` is not used, and the routine ends as soon as the word's clip has
  // been started.
  if (Session::gameplayLocale == "EN") co_await Seconds(lead);
}

}  // namespace tovin
