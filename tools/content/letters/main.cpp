// Draws the proof sheet of a language's strokes. See docs/content.md.
#include <fmt/core.h>

#include <algorithm>

#include "content/languages/language.h"
#include "content/letters/letter_sheet.h"
#include "content/letters/printed_form.h"

// Returns 2 for too few arguments, 1 after printing the message of whatever was thrown, and 0
// otherwise.
int main(int argc, char** argv) {
  using namespace tovin::tool;
  if (argc < 3) {
    fmt::print(stderr, "usage: letter_sheet <language folder> <sheet.png> [capital | small | <letter>]...\n");
    return 2;
  }
  try {
    // Resolving the path first makes its parent the folder that really holds the language, even
    // when the argument is "." or a link. It throws if there is no such folder.
    const Path folder = canonical(Path(argv[1]));
    // A language being drafted elsewhere uses the game's own English letters.
    const Path beside = folder.parent_path();
    std::vector<Letter> letters =
        ReadLetters(folder, exists(beside / "en" / "strokes.txt") ? beside : Path(TOVIN_LANGUAGES));
    if (letters.empty()) throw SourceError({argv[1]}, "has no strokes of its own");
    // With exactly three arguments this is empty, and then no letter is dropped.
    const std::vector<std::string> wanted(argv + 3, argv + argc);
    // A letter stays if any argument matches its list or its name, so "capital a" keeps all
    // capitals as well as each letter named "a".
    std::erase_if(letters, [&wanted](const Letter& letter) {
      return !wanted.empty() &&
             std::ranges::count(wanted, letter.list) + std::ranges::count(wanted, letter.name) == 0;
    });
    if (letters.empty()) throw SourceError({argv[1]}, "has strokes for no such letter");
    PrintFont font;
    // A draft without this file keeps the empty font, for which the printed form falls back to
    // Andika.
    if (exists(folder / "language.txt")) {
      const Language language = ReadLanguage(folder);
      font = {language.font, language.Tag()};
    }
    WriteFile(absolute(Path(argv[2])), LetterSheet(letters, font));
    for (const Letter& letter : letters) {
      fmt::print("{} {}\t{:.0f}% of the printed letter lies outside the strokes\n", letter.list, letter.name,
                 100 * ShareOfPrintLeftBare(letter, font));
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
