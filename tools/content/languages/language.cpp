/*
 * Builds each language from its folder and fills its gaps from English. ReadLanguage takes the
 * settings first, since the code they may set decides how the alphabet is read and checked, then
 * the alphabet, phrases and texts. ReadLanguages does this for each folder with a record, sorts
 * the results, and only then holds them against English, which must have been read by that time.
 * Input that breaks a rule stops the reading with a SourceError at its place. Once read, a
 * language can give a copy of itself as an accent says it.
 */
#include "content/languages/language.h"

#include <fmt/core.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <set>

#include "content/languages/alphabet.h"
#include "engine/core/strings.h"
#include "localisation/language_kinds.h"

namespace tovin::tool {
namespace {

constexpr const char* kRecordFile = "language.txt";

void ReadEntries(const Path& file, TextTable& table) {
  for (const Line& line : ReadLines(file)) {
    const auto [id, words] = SplitAssignment(line);
    // An entry is one line, so the file spells a line break as a backslash and an n.
    AddText(table, id, {Replace(words, "\\n", "\n"), line.place});
  }
}

int WholeNumber(std::string_view text, const Place& place) {
  if (const std::optional<int> number = ParseInt(text)) return *number;
  throw SourceError(place, fmt::format("'{}' is not a whole number", text));
}

// Two capital letters that name a country, as the device reports it.
std::string Country(std::string_view text, const Place& place) {
  // ICU's list ends in a null pointer. The match is exact, so "gb" is refused.
  for (const char* const* country = uloc_getISOCountries(); *country; ++country) {
    if (text == *country) return std::string(text);
  }
  throw SourceError(place, fmt::format("'{}' is not a country's two-letter code, such as GB or IN", text));
}

// True for the second of the two choices.
bool Choice(const std::string& value, std::string_view first, std::string_view second, const Place& place) {
  if (value != first && value != second)
    throw SourceError(place, fmt::format("expected {} or {}", first, second));
  return value == second;
}

constexpr std::string_view kAccentVoice = "voice in ";

// The accent of exactly these regions, added if there is none yet.
Accent& AccentFor(Language& language, const std::vector<std::string>& regions, const Place& place) {
  // Regions match as a whole list, order included: "GB, IE" and "IE, GB" make two accents, which
  // CheckAccents then refuses. The reference returned lasts only until another accent is added.
  const auto found = std::ranges::find(language.accents, regions, &Accent::regions);
  return found != language.accents.end() ? *found : language.accents.emplace_back(Accent{regions, {}, place});
}

void ReadSetting(const Line& line, Language& language) {
  const auto [key, value] = SplitAssignment(line);
  // Tested by its beginning, since the regions are part of the key: "voice in GB, IE = ..." sets
  // the voice of that accent.
  if (key.starts_with(kAccentVoice)) {
    AccentFor(language, SplitList(key.substr(kAccentVoice.size())), line.place).voice =
        ParseVoice(value, line.place);
  } else if (key == "code") {
    language.code = value;
  } else if (key == "name") {
    language.name = value;
  } else if (key == "title") {
    language.title = value;
  } else if (key == "font") {
    language.font = value;
  } else if (key == "order") {
    language.order = WholeNumber(value, line.place);
  } else if (key == "direction") {
    language.rightToLeft = Choice(value, "ltr", "rtl", line.place);
  } else if (key == "regions") {
    for (const std::string& region : SplitList(value)) {
      // "GB:2, IE" gives GB the rank 2 and IE the rank 1.
      const std::vector<std::string> halves = Split(region, ':');
      language.regions.emplace_back(Country(halves[0], line.place),
                                    halves.size() > 1 ? WholeNumber(halves[1], line.place) : 1);
    }
  } else if (key == "voice") {
    // The letters speak in the language's voice too, until BorrowFromEnglish puts in the English
    // one for a borrowed alphabet.
    language.voice = language.alphabet.voice = ParseVoice(value, line.place);
  } else if (key == "whole phrases") {
    language.alphabet.isFor = value;
  } else if (key == "alphabet") {
    language.alphabet.borrowed = Choice(value, "own", "english", line.place);
  } else {
    throw SourceError(line.place, fmt::format("'{}' is not a setting of a language", key));
  }
}

// An accent's regions are among the language's own, so that the game meets them, and in one accent only.
void CheckAccents(const Language& language) {
  // One set spans all the accents, since AccentOf stops at the first that holds a region and would
  // never reach a second.
  std::set<std::string> seen;
  for (const Accent& accent : language.accents) {
    for (const std::string& region : accent.regions) {
      if (std::ranges::find(language.regions, region, &std::pair<std::string, int>::first) ==
          language.regions.end()) {
        throw SourceError(accent.place, fmt::format("{} is not among the language's regions", region));
      }
      if (!seen.insert(region).second)
        throw SourceError(accent.place, fmt::format("{} is in two accents", region));
    }
  }
}

// A regional name in the alphabet needs an accent of the same regions even where the record gives
// them no voice, or its clips would not be made. Such an accent has no voice of its own and keeps
// the language's.
void AddLetterAccents(Language& language) {
  for (const AlphabetLetter& letter : language.alphabet.letters) {
    for (const AccentedName& accented : letter.accented)
      AccentFor(language, accented.regions, accented.place);
  }
}

// The game asks for a letter's sound exactly in the languages that it teaches by sound.
void CheckSounds(const Language& language) {
  const bool phonic = language_kinds::IsPhonic(language.code);
  for (const AlphabetLetter& letter : language.alphabet.letters) {
    // Catches both mismatches: no sound where sounds are taught (true == true), and a sound where
    // they are not (false == false).
    if (letter.sound.empty() == phonic) {
      throw SourceError(
          letter.place,
          phonic ? fmt::format("{} is taught by sound: give the letter's sound after a |", language.code)
                 : fmt::format("{} is not taught by sound: give no sound after the name", language.code));
    }
  }
}

// The game asks every language for the phrases that English has; any other would never be heard.
void CheckPhrases(const Language& language, const Language& english) {
  for (const auto& [id, phrase] : language.phrases) {
    if (!english.phrases.contains(id))
      throw SourceError(phrase.place, fmt::format("'{}' is not one of English's phrases", id));
  }
}

constexpr std::string_view kJoiningWord = "is_for", kNothingSaid = "-";

// Only the joining word may go unsaid: the game asks for every other phrase.
void TakeUnsaidJoiningWord(Language& language) {
  for (auto phrase = language.phrases.begin(); phrase != language.phrases.end();) {
    if (phrase->second.words != kNothingSaid) {
      ++phrase;
      continue;
    }
    if (phrase->first != kJoiningWord) {
      throw SourceError(phrase->second.place,
                        fmt::format("only {} may be left unsaid, with {}", kJoiningWord, kNothingSaid));
    }
    language.hasJoiningWord = false;
    // The entry goes, so that no clip is made of "-". Erasing ends the iterator's life, so the
    // loop goes on from the one returned.
    phrase = language.phrases.erase(phrase);
  }
}

// The game has no fallback of its own, and an English text is better than none.
void BorrowFromEnglish(Language& language, const Language& english) {
  // Ids already present are left alone by insert, so the language's own text wins over the English
  // one.
  language.texts.insert(english.texts.begin(), english.texts.end());
  if (!language.alphabet.borrowed) return;
  // The letters bring their English names and words, so the English voice says them. The
  // language's own voice stays for its phrases.
  language.alphabet.letters = english.alphabet.letters;
  language.alphabet.voice = english.voice;
}

}  // namespace

Language ReadLanguage(const Path& folder) {
  // The folder's name gives the code, "fr" becoming "FR", unless the record sets another.
  Language language{folder, ToUpper(folder.filename().native())};
  for (const Line& line : ReadLines(folder / kRecordFile)) ReadSetting(line, language);
  if (language.name.empty() || language.title.empty() || language.voice.name.empty()) {
    throw SourceError({folder / kRecordFile}, "a language needs a name, a title and a voice");
  }
  language.alphabet.numberedClips = language_kinds::IsIndic(language.code);
  // A borrowed alphabet is filled in later by ReadLanguages, and its sounds are not held against
  // this language's way of teaching.
  if (!language.alphabet.borrowed) {
    language.alphabet.letters = ReadAlphabet(folder / "alphabet.txt", language.code);
    CheckSounds(language);
    AddLetterAccents(language);
  }
  // Comes after AddLetterAccents, so that regions named only in the alphabet are checked too.
  CheckAccents(language);
  ReadEntries(folder / "phrases.txt", language.phrases);
  TakeUnsaidJoiningWord(language);
  language.texts = ReadTexts(folder);
  return language;
}

std::string Language::Pack() const { return "sound_" + ToLower(code); }
std::string Language::Tag() const { return language_kinds::Tag(code); }

// Works on a copy, so the language keeps its plain names. Letters, words and phrases keep their
// number and order, as AddAccentClips pairs the two sets of clips by index.
Language Language::In(const Accent& accent) const {
  Language accented = *this;
  if (accent.voice) accented.voice = accented.alphabet.voice = *accent.voice;
  for (AlphabetLetter& letter : accented.alphabet.letters) {
    // The same whole-list match as in AccentFor. A letter with no name for these regions keeps its
    // own, even when the voice changes.
    const auto said = std::ranges::find(letter.accented, accent.regions, &AccentedName::regions);
    if (said == letter.accented.end()) continue;
    letter.name = said->name;
    letter.sound = said->sound;
  }
  return accented;
}

// The pointer is into accents, so it holds only while this language lives and that list is not
// changed.
const Accent* Language::AccentOf(std::string_view region) const {
  for (const Accent& accent : accents) {
    if (std::ranges::find(accent.regions, region) != accent.regions.end()) return &accent;
  }
  return nullptr;
}

std::vector<Language> ReadLanguages(const Path& languagesFolder) {
  std::vector<Language> languages;
  for (const Path& file : FilesBelow(languagesFolder)) {
    if (file.filename() == kRecordFile) languages.push_back(ReadLanguage(file.parent_path()));
  }
  // The code breaks ties, so languages that give no order still come in a fixed sequence.
  std::ranges::sort(languages, {},
                    [](const Language& language) { return std::pair(language.order, language.code); });
  for (auto language = languages.begin(); language + 1 < languages.end(); ++language) {
    // Sorting puts equal orders side by side, so comparing neighbours finds them. INT_MAX stands
    // for no order given and may be shared.
    if (language->order == language[1].order && language->order != INT_MAX) {
      throw SourceError({language[1].folder / kRecordFile},
                        fmt::format("its order, {}, is also {}'s", language->order, language->name));
    }
  }
  // Looked up only after the sort, which moves the elements. Nothing below resizes the list, so
  // the iterator holds.
  const auto english = std::ranges::find(languages, "EN", &Language::code);
  for (Language& language : languages) {
    if (english == languages.end()) throw SourceError({languagesFolder}, "there must be an English folder");
    // English is what the others borrow from. It is not changed here, so it does not matter which
    // of them borrows first.
    if (&language == &*english) continue;
    CheckPhrases(language, *english);
    BorrowFromEnglish(language, *english);
  }
  return languages;
}

TextTable ReadTexts(const Path& folder) {
  TextTable table;
  // All the files fill one table, so an id may not have different words in two of them.
  for (const Path& file : FilesBelow(folder / "texts")) ReadEntries(file, table);
  return table;
}

void AddText(TextTable& table, const std::string& id, const TextEntry& entry) {
  // The first entry for an id is kept, with its place. A new id is compared with itself and
  // passes; a repeat passes only with the same words.
  const TextEntry& first = table.try_emplace(id, entry).first->second;
  if (first.words == entry.words) return;
  throw SourceError(entry.place, fmt::format("'{}' has other words at {}", id, first.place.ToString()));
}

}  // namespace tovin::tool
