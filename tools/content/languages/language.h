// A language as its folder describes it. docs/content.md gives the formats.
#pragma once

#include <climits>
#include <map>
#include <optional>

#include "content/sound/speech.h"

namespace tovin::tool {

struct PictureWord {
  std::string id;
  std::string shown;
  std::string spoken;
  Path picture;  // "emoji/<name>", or a file.
  Place place;
};

// How a letter is said in some of a language's regions, where they say it otherwise.
struct AccentedName {
  std::vector<std::string> regions;
  std::string name;
  std::string sound;
  Place place;
};

// One of the two forms may be empty: Hindi's consonants are its capital list and its vowels the small one.
struct AlphabetLetter {
  std::string capital;
  std::string small;
  std::string name;   // As spoken.
  std::string sound;  // As spoken; empty in a language that does not teach sounds.
  std::vector<PictureWord> words;
  std::vector<AccentedName> accented;
  // Letters, by either form, whose clips may be the same as this one's: some scripts keep two letters for
  // one sound.
  std::vector<std::string> soundsLike;
  Place place;
};

// Some of a language's regions, where some of its clips are said otherwise: in a voice of their own, or
// with other names for some letters. The first region names it; the clips said otherwise there are made
// again under that name, and the game chooses them by the device's country.
struct Accent {
  std::vector<std::string> regions;
  std::optional<Voice> voice;
  Place place;

  const std::string& Name() const { return regions.front(); }
};

struct Alphabet {
  std::vector<AlphabetLetter> letters;
  Voice voice;
  // Clips are "con1", "vowel1"... by a letter's position, not by the letter itself.
  bool numberedClips = false;
  // When set, a word's clip is the whole phrase "A is for apple", with these words in the middle.
  std::string isFor;
  // These are the English letters and words, so the English pack has their pictures.
  bool borrowed = false;
};

struct TextEntry {
  std::string words;
  Place place;
};

using TextTable = std::map<std::string, TextEntry>;

struct Language {
  Path folder;
  std::string code;
  std::string name;
  std::string title;
  std::string font;
  bool rightToLeft = false;
  int order = INT_MAX;                               // Those that give none come last.
  std::vector<std::pair<std::string, int>> regions;  // A country, and the language's rank there.
  Voice voice;
  std::vector<Accent> accents;
  Alphabet alphabet;
  TextTable phrases;
  // False where its phrases say `is_for = -`: a letter's word follows it with nothing between.
  bool hasJoiningWord = true;
  TextTable texts;

  std::string Pack() const;
  // The BCP 47 tag by which its font knows it.
  std::string Tag() const;
  // The language as it is said in an accent's regions.
  Language In(const Accent& accent) const;
  // The accent of which a region is part, if any.
  const Accent* AccentOf(std::string_view region) const;
};

// One language as its own folder has it, without what it takes from English.
Language ReadLanguage(const Path& folder);
// Those of the folders that have a language.txt, in the order in which they are offered.
std::vector<Language> ReadLanguages(const Path& languagesFolder);
// From the files in `texts` below a folder.
TextTable ReadTexts(const Path& folder);
void AddText(TextTable& table, const std::string& id, const TextEntry& entry);

}  // namespace tovin::tool
