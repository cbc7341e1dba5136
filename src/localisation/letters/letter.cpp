/*
 * Turns the raw entries of the alphabet data into Letter records and thins out the lists that the
 * games draw from. AppendLetters cuts an entry into its names and its words, which ParseWords
 * reads. RemoveUnplayableLetters expects the list that LettersWithWords gives, in teaching order,
 * since it takes out some Bengali letters by their place.
 */
#include "localisation/letters/letter.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace tovin {
namespace {

constexpr std::string_view kNoWords = "NA";

constexpr struct {
  std::string_view language;
  std::string_view letters;  // Separated by commas.
} kUnplayable[] = {{"HI", "ङ,ञ"}, {"MR", "ङ,ञ"}, {"NE", "ङ,ञ"},
                   {"GU", "ઙ,ઞ"}, {"PA", "ਙ,ਝ"}, {"KN", "ಙ,ಞ"},
                   {"ML", "ങ,ഞ"}, {"TE", "ఙ,ఞ"}, {"BN", "ঙ,ঞ,ৎ,\u0982,\u200D\u0983,\u200D \u200D\u0981"}};
// Of the Bengali letters that are left, in this order.
constexpr size_t kUnplayableBengaliPlaces[] = {35, 34};

std::vector<PictureWord> ParseWords(std::string_view list) {
  std::vector<PictureWord> words;
  // The marker anywhere in the list means no words, even beside real ones.
  if (Contains(list, kNoWords)) return words;
  for (const std::string& item : SplitList(list)) {
    const std::vector<std::string> fields = Split(item, '_');
    // "bat_1" is a word with an English picture; "bat_0" and a bare "bat" are words without one.
    if (!fields[0].empty()) words.push_back({fields[0], fields.size() > 1 && fields[1] == "1"});
  }
  return words;
}

}  // namespace

void AppendLetters(std::vector<Letter>& letters, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    const std::vector<std::string> halves = Split(entry, '/');
    // An entry with no slash is passed over without a log line, unlike the faults below.
    if (halves.size() < 2) continue;
    const std::vector<std::string> names = Split(halves[0], '_');
    if (names.size() < 2 || std::ranges::count(letters, names[1], &Letter::show) > 0) {
      LogError("The letter \"{}\" is malformed or repeated", entry);
      continue;
    }
    // The number comes from the letters kept so far, so a skipped entry leaves no gap and a
    // letter's number stays its index plus one.
    letters.push_back({names[0], names[1], static_cast<int>(letters.size()) + 1, ParseWords(halves[1])});
  }
}

std::vector<std::string> LettersWithWords(const std::vector<Letter>& letters) {
  std::vector<std::string> shown;
  for (const Letter& letter : letters) {
    if (!letter.words.empty()) shown.push_back(letter.show);
  }
  return shown;
}

void RemoveUnplayableLetters(std::vector<std::string>& letters, std::string_view language) {
  for (const auto& row : kUnplayable) {
    if (row.language != language) continue;
    for (const std::string& letter : Split(row.letters, ',')) std::erase(letters, letter);
  }
  if (language != "BN") return;
  // The higher place goes first: erasing 34 first would move the letter at 35 down to 34, and the
  // wrong one would follow. A list of 35 letters loses only its last.
  for (const size_t place : kUnplayableBengaliPlaces) {
    if (place < letters.size()) letters.erase(letters.begin() + place);
  }
}

}  // namespace tovin
