#pragma once

#include "content/languages/language.h"

namespace tovin::tool {

// The word ids are in the small letters of the language of that code.
std::vector<AlphabetLetter> ReadAlphabet(const Path& file, std::string_view code);

// A letter in the game's capital list or in its small one.
struct ListedLetter {
  const AlphabetLetter& letter;
  std::string form;
  bool isCapital;
  // "con" or "vowel", and the position from 1: the game names clips and texts by these.
  std::string_view group;
  int position;
};

// The capital list, then the small list.
std::vector<ListedLetter> ListLetters(const Alphabet& alphabet);

}  // namespace tovin::tool
