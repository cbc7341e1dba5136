/*
 * Deals the pictures of a bingo board and finds a finished line on it. Letters are drawn in random
 * order and each gives at most one picture; the position of a picture in the result is the cell
 * number that the lines use.
 */
#include "games/finding/bingo/bingo_rules.h"

#include "app/settings/session.h"
#include "engine/core/random.h"
#include "games/common/letters.h"
#include "localisation/letters/characters_manager.h"

namespace tovin {
namespace {

// The order decides between lines finished by the same tap: with 0, 1, 2, 3 and 6 matched, the row
// 0-1-2 is returned and not the column 0-3-6.
constexpr BingoLine kLines[] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};

std::optional<BingoPicture> GetRandomObjectFromCharacterData(const std::string& letter) {
  const bool english = Session::gameplayLocale == "EN";
  for (const CharactersManager::WordsByLetter* table :
       {english ? &CharactersManager::dict_char_upper_data_en : &CharactersManager::dict_char_upper_data,
        english ? &CharactersManager::dict_char_lower_data_en : &CharactersManager::dict_char_lower_data}) {
    const auto entry = table->find(letter);
    if (entry == table->end()) continue;
    // A copy, so that shuffling leaves the shared table as it was.
    std::vector<PictureWord> words = entry->second;
    Random::Shuffle(words);
    for (const PictureWord& word : words) {
      if (const Sprite sprite = WordPicture(word)) return BingoPicture{letter, word.id, sprite};
    }
  }
  // Reached when neither the capital nor the small table has a word with a picture; the letter is
  // then passed over.
  return std::nullopt;
}

}  // namespace

std::vector<BingoPicture> DealBingoPictures() {
  Letters availableCharacters = LetterPool(LetterCase::Capital, 0);
  Random::Shuffle(availableCharacters);
  std::vector<BingoPicture> pictures;
  for (const std::string& letter : availableCharacters) {
    if (pictures.size() == kBingoCells) break;
    if (const auto picture = GetRandomObjectFromCharacterData(letter)) pictures.push_back(*picture);
  }
  return pictures;
}

std::optional<BingoLine> CheckForBingo(const std::vector<bool>& matched) {
  // The lines reach up to index 8, so a shorter list would be read past its end.
  if (matched.size() < kBingoCells) return std::nullopt;
  for (const BingoLine& line : kLines) {
    if (matched[line[0]] && matched[line[1]] && matched[line[2]]) return line;
  }
  return std::nullopt;
}

}  // namespace tovin
