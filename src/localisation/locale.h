#pragma once

#include <string>
#include <vector>

#include "engine/text/font.h"

namespace tovin {

// A country for which a language is proposed, and its rank among the languages proposed there.
struct LanguageRegion {
  std::string regionId;
  int languageOrder = 0;
  // Where some of the language's clips are said otherwise there, the name that their variants carry.
  std::string accent;
};

// A language that the game offers.
struct Locale {
  std::string languageName;    // In English.
  std::string languageTitle;   // In itself.
  std::string languageLocale;  // Its code: "EN", "HI", "ZHsi".
  Font LanguageFont;           // With none, texts keep their own.
  std::vector<LanguageRegion> regionData;
  // "EN" for a language that teaches the English letters in place of its own; empty for the others.
  std::string lettersFrom;
  // False where a letter's word follows it with nothing between, as "अ — अननस": there is no "is_for" clip.
  bool hasJoiningWord = true;
};

// A substitution in a text: every `Key` becomes `Value`.
struct TextFormation {
  std::string Key;
  std::string Value;
};

}  // namespace tovin
