/*
 * Reads a language's alphabet from lines of text and lays its letters out in the order the game
 * counts them. An unindented line starts a letter, and the indented lines under it add to that
 * letter: a regional name, a letter that sounds alike, or a picture word. ReadAlphabet parses line
 * by line, so bad input is reported at its own place and a regional name can fall back on the
 * letter above it. ListLetters then works on the finished letters.
 */
#include "content/languages/alphabet.h"

#include <fmt/core.h>

#include <set>

#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

// The game's letter entries are split at these, and names become file names.
void CheckName(const std::string& name, const Place& place) {
  if (name.find_first_of("_/,.") == name.npos) return;
  throw SourceError(place, fmt::format("'{}' may not contain any of _ / , .", name));
}

// The `index`th of the fields between bars, or `otherwise` if it is empty or absent.
std::string Field(const std::string& fields, size_t index, const std::string& otherwise) {
  const std::vector<std::string> pieces = Split(fields, '|');
  // Blank counts as absent, so "| a" leaves the name at its default and still gives the sound.
  return index < pieces.size() && !Trim(pieces[index]).empty() ? std::string(Trim(pieces[index])) : otherwise;
}

// Without "=" there are no fields, and the letter is its own name: "B b" gets the name "B" and no
// sound.
AlphabetLetter ParseLetter(const Line& line) {
  const auto [left, fields] =
      Contains(line.text, "=") ? SplitAssignment(line) : std::pair(line.text, std::string());
  std::vector<std::string> forms = SplitWords(left, line.place);
  // "- -" joins to "--", so a letter with neither form is refused.
  if (forms.size() != 2 || forms[0] + forms[1] == "--") {
    throw SourceError(line.place,
                      "expected a capital and a small letter, with - for one that does not exist");
  }
  for (std::string& form : forms) {
    CheckName(form, line.place);
    if (form == "-") form.clear();
  }
  // For the name, the bool serves as an index: a letter without a capital takes its small form as
  // the default.
  return {.capital = forms[0],
          .small = forms[1],
          .name = Field(fields, 0, forms[forms[0].empty()]),
          .sound = Field(fields, 1, ""),
          .place = line.place};
}

// In English, "Ice Cream = emoji/ice" gets the id "icecream" and is spoken as it is shown.
PictureWord ParseWord(const Line& line, std::string_view code) {
  const auto [shown, fields] = SplitAssignment(line);
  // In lower case an id can never hold "NA", which the game reads as "no words".
  const std::string id = Replace(ToSmallLettersIn(code, shown), " ", "");
  CheckName(id, line.place);
  Path picture = Field(fields, 0, "");
  // Any other picture is a file, found from the folder of the alphabet.
  if (!picture.native().starts_with("emoji/")) picture = line.place.file.parent_path() / picture;
  return {id, shown, Field(fields, 1, shown), picture, line.place};
}

constexpr std::string_view kAccentWord = "in ";
constexpr std::string_view kAlikeWords = "sounds like ";

// "in GB, IE = NAME | SOUND": the name and sound said in those regions. The letter's own hold for what
// this leaves out.
AccentedName ParseAccentedName(const Line& line, const AlphabetLetter& letter) {
  const auto [left, fields] = SplitAssignment(line);
  const std::vector<std::string> regions = SplitList(left.substr(kAccentWord.size()));
  if (regions.empty()) throw SourceError(line.place, "expected the regions after 'in'");
  return {regions, Field(fields, 0, letter.name), Field(fields, 1, letter.sound), line.place};
}

}  // namespace

std::vector<AlphabetLetter> ReadAlphabet(const Path& file, std::string_view code) {
  std::vector<AlphabetLetter> letters;
  std::set<std::string> forms;
  for (const Line& line : ReadLines(file)) {
    // An indented line before the first letter has none to join, so it is read as a letter itself.
    if (line.indented && !letters.empty()) {
      AlphabetLetter& letter = letters.back();
      if (line.text.starts_with(kAccentWord))
        letter.accented.push_back(ParseAccentedName(line, letter));
      else if (line.text.starts_with(kAlikeWords))
        letter.soundsLike.push_back(std::string(Trim(line.text.substr(kAlikeWords.size()))));
      else
        letter.words.push_back(ParseWord(line, code));
      continue;
    }
    const AlphabetLetter& letter = letters.emplace_back(ParseLetter(line));
    // The set folds a form that is both capital and small, which would otherwise count as listed
    // twice.
    for (const std::string& form : std::set{letter.capital, letter.small}) {
      if (!form.empty() && !forms.insert(form).second)
        throw SourceError(line.place, form + " is listed twice");
    }
  }
  return letters;
}

// Each result refers into alphabet.letters, so the alphabet must outlive the list and its letters
// must not move.
std::vector<ListedLetter> ListLetters(const Alphabet& alphabet) {
  std::vector<ListedLetter> listed;
  for (const bool isCapital : {true, false}) {
    // Without numbered clips both lists are "con", so group and position alone do not tell a
    // capital from a small letter.
    const std::string_view group = isCapital || !alphabet.numberedClips ? "con" : "vowel";
    int position = 0;
    for (const AlphabetLetter& letter : alphabet.letters) {
      const std::string& form = isCapital ? letter.capital : letter.small;
      // A missing form takes no position. With numbered clips, the letters "K -", "- A" and "G -"
      // give con1 for K, con2 for G and vowel1 for A.
      if (!form.empty()) listed.push_back({letter, form, isCapital, group, ++position});
    }
  }
  return listed;
}

}  // namespace tovin::tool
