/*
 * Picks the letters of a level and the words and pictures that go with them. A pool is first
 * narrowed to letters with at least one word, in the language of play or else in English. The
 * fixed levels read the pool in order, and later ones draw from it at random. The caller owns the
 * list of used letters: both ways add to it, but only the random draw reads and empties it.
 */
#include "games/matching/three_columns/level_letters.h"

#include <algorithm>

#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/sprite_getter.h"
#include "engine/core/random.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

std::vector<PictureWord> GetCharacterData(std::string_view letter) {
  const std::vector<PictureWord> own = CharactersManager::WordsOf(letter);
  return own.empty() ? CharactersManager::WordsOf(letter, "EN") : own;
}

Letters WithPictures(Letters letters) {
  std::erase_if(letters, [](const std::string& letter) { return GetCharacterData(letter).empty(); });
  return letters;
}

Letters DrawUnused(const Letters& pool, Letters& used) {
  Letters letters = pool;
  std::erase_if(letters, [&](const std::string& letter) { return std::ranges::count(used, letter) > 0; });
  // From an empty list, a pool of 26 gives eight draws and leaves two letters, so the ninth starts
  // over with all 26.
  if (letters.size() < kLevelLetters) {
    used.clear();
    letters = pool;
  }
  Random::Shuffle(letters);
  letters.resize(kLevelLetters);
  return letters;
}

}  // namespace

bool HasSmallLetters() {
  return LanguageTraits::IsLatin(Session::gameplayLocale) && !CharactersManager::SmallsAreCapitals();
}

Letters PicturedLetters() {
  const Letters own = WithPictures(LetterPool(LetterCase::Capital, kLevelLetters));
  return own.size() >= kLevelLetters ? own : WithPictures(CharactersManager::char_upper_en);
}

Letters ChooseLevelLetters(const Letters& pool, int level, Letters& used) {
  // DrawUnused relies on this check: its resize would pad a shorter list with empty strings.
  if (pool.size() < kLevelLetters) return {};
  Letters letters;
  if (level >= kFixedLevels) {
    letters = DrawUnused(pool, used);
  } else {
    for (size_t i = 0; i < kLevelLetters; ++i)
      letters.push_back(pool[(level * kLevelLetters + i) % pool.size()]);
  }
  used.insert(used.end(), letters.begin(), letters.end());
  return letters;
}

std::string GetRandomObject(std::string_view letter) {
  const std::vector<PictureWord> words = GetCharacterData(letter);
  return words.empty() ? "" : Random::Pick(words).id;
}

Sprite ObjectPicture(const std::string& objectName) {
  const Sprite own = SpriteGetter::GetSprite(objectName, Session::gameplayLocale);
  return own ? own : SpriteGetter::GetSprite(objectName, "EN");
}

}  // namespace tovin
