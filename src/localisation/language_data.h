// Reads the data that the content tool makes of assets/languages (docs/content.md). A file that is missing or
// malformed is logged and reads as nothing.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/locale.h"

namespace tovin {

class Library;

using TextTable = std::map<std::string, std::string, std::less<>>;

// One language's letters in teaching order, each as "load_show/word_flag,word_flag" or "load_show/NA".
struct Alphabets {
  std::string localeCode;
  std::vector<std::string> char_upper_info;
  std::vector<std::string> char_lower_info;
};

// For the rest of this run, the files of `library` take the place of the built-in ones.
void UseLanguageData(const Library& library);
const Library& LanguageData();

// The XML of a file such as "Locales/strings-EN".
std::optional<std::string> ReadLanguageFile(std::string_view name);
// Those that are available, in the order in which they are offered.
std::vector<Locale> ReadLocales();
// `code` is a language's or "common", in any case.
std::optional<TextTable> ReadTexts(std::string_view code);
std::vector<Alphabets> ReadAlphabets();

}  // namespace tovin
