#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovin {

// Scripts without case have their consonants as capitals and their vowels as small letters.
enum class LetterCase { Capital, Small };

// A word that begins with a letter.
struct PictureWord {
  std::string id;  // Names its picture and its clip.
  bool hasEnglishPicture = false;

  // Whose pack holds the picture, for a word of `language`.
  std::string PictureLanguage(std::string_view language) const {
    return std::string(hasEnglishPicture ? "EN" : language);
  }
  bool operator==(const PictureWord&) const = default;
};

// A letter of an alphabet, in one case.
struct Letter {
  std::string load;  // Names its layout and images.
  std::string show;  // As the child sees it: one character or more.
  int number = 0;    // Its place in its list, from 1. Indic clips are named by it.
  std::vector<PictureWord> words;
};

// Adds entries such as "B_B/ball_0,bat_1" or "nga_ङ/NA" to `letters`, skipping malformed and repeated ones.
void AppendLetters(std::vector<Letter>& letters, const std::vector<std::string>& entries);
// The shown forms of the letters that have words.
std::vector<std::string> LettersWithWords(const std::vector<Letter>& letters);
// Takes out the letters that begin no word a small child knows.
void RemoveUnplayableLetters(std::vector<std::string>& letters, std::string_view language);

}  // namespace tovin
