// The letters that games ask for, and their picture words, in the gameplay language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "localisation/letters/letter.h"

namespace tovin {

class Sprite;

using Letters = std::vector<std::string>;

// The playable letters in teaching order; the English ones if the language has fewer than `atLeast`.
Letters LetterPool(LetterCase letterCase = LetterCase::Capital, size_t atLeast = 5);
// Its place in its alphabet, from 1; 0 for a stranger.
int LetterNumber(std::string_view letter);
// Whether these letters, in any order, spell a word that a child should not be shown.
bool SpellsFilteredWord(const Letters& letters);
// Whether they spell one in just this order.
bool ReadsAsFilteredWord(const Letters& letters);

// Asks for every letter once before any comes again.
class LetterBag {
 public:
  struct Question {
    std::string answer;
    Letters choices;  // All different, shuffled, with the answer among them. They spell no filtered word.
  };

  explicit LetterBag(Letters pool = {}) : LetterList(std::move(pool)) {}
  // The pool must hold more than `choices` letters.
  Question Draw(size_t choices);

 private:
  Letters LetterList;
  Letters PendingLetterList;
};

// One of the letter's words; none if it has none.
std::optional<PictureWord> RandomWord(std::string_view letter);
Sprite WordPicture(const PictureWord& word);
// The word as it is written beside that letter: "Apple" for a capital and "apple" for a small letter.
std::string WordCaption(std::string_view letter, LetterCase letterCase, const PictureWord& word);

}  // namespace tovin
