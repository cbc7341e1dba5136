#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "games/common/voices.h"

namespace tovin {

// A picture and the voices that name it.
struct LessonWord {
  Sprite picture;
  LetterPhrase phrase;
};

// What one pass teaches: a letter in one case, and its words.
struct Lesson {
  std::string letter;
  Sprite letterPicture;
  AudioClip clip_LetterPhonic;
  // The letter's first two in a Latin language, otherwise any one. Empty if it has none.
  std::vector<LessonWord> words;

  // A small letter that its alphabet lacks borrows the capital's picture and words.
  static Lesson calculateBoardInfoInAdvance(const std::string& capital, LetterCase letterCase);
};

// Ends as the word itself is heard, which in a clip of the whole phrase is `lead` seconds in.
Routine SayUpToWord(LetterPhrase phrase, float lead);

}  // namespace tovin
