/*
 * Builds the game's built-in language resources as XML in memory and hands their text to the
 * outputs. Three documents, for locales, alphabets and packs, are shared: each language in turn
 * adds its elements under their roots, and they are written out after the loop, once every
 * language has had its turn. A language's texts go out at once, in a document of their own. The
 * alphabet's listed letters feed both the alphabet entries and the ids of the picture captions.
 */
#include "content/languages/language_data.h"

#include <fmt/core.h>

#include <pugixml.hpp>
#include <sstream>

#include "content/languages/alphabet.h"
#include "engine/core/strings.h"

namespace tovin::tool {
namespace {

using Attributes = std::initializer_list<std::pair<const char*, std::string>>;

// Returns a handle to the new node so that the caller can hang children or text on it. pugixml
// copies each value, so the temporary strings in a caller's list may go once the call ends.
pugi::xml_node Append(pugi::xml_node parent, const char* name, Attributes attributes = {}) {
  pugi::xml_node node = parent.append_child(name);
  for (const auto& [key, value] : attributes) node.append_attribute(key) = value.c_str();
  return node;
}

std::string ToText(const pugi::xml_document& document) {
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

// A language that teaches the English letters says so, so that the game treats it as English for letters;
// one without a joining word says so, so that the game leaves a breath in its place. A region names its
// accent, if it has one.
void AppendLocale(pugi::xml_node list, const Language& language) {
  pugi::xml_node locale = Append(list, "Locale",
                                 {{"languageName", language.name},
                                  {"languageTitle", language.title},
                                  {"languageLocale", language.code},
                                  {"languageType", language.rightToLeft ? "RTL" : "LTR"},
                                  {"isAvailable", "true"},
                                  {"LanguageFont", language.font}});
  if (language.alphabet.borrowed) locale.append_attribute("lettersFrom") = "EN";
  if (!language.hasJoiningWord) locale.append_attribute("joiningWord") = "none";
  for (const auto& [country, rank] : language.regions) {
    pugi::xml_node region =
        Append(locale, "LangaugeRegion", {{"regionId", country}, {"langaugeOrder", std::to_string(rank)}});
    if (const Accent* accent = language.AccentOf(country))
      region.append_attribute("accent") = accent->Name().c_str();
  }
}

// An entry is "load_show/word_flag,word_flag", where flag 1 sends the game to the English pack for the
// picture.
void AppendAlphabet(pugi::xml_node list, const Language& language) {
  const pugi::xml_node alphabet = Append(list, "Alphabets", {{"localeCode", language.code}});
  for (const ListedLetter& listed : ListLetters(language.alphabet)) {
    std::vector<std::string> words;
    for (const PictureWord& word : listed.letter.words)
      words.push_back(word.id + (language.alphabet.borrowed ? "_1" : "_0"));
    // For form "a" with words "ant" and "apple", the entry is "a_a/ant_0,apple_0" with an alphabet
    // of the language's own and "a_a/ant_1,apple_1" with a borrowed one. Without words it is
    // "a_a/NA".
    const std::string entry =
        fmt::format("{0}_{0}/{1}", listed.form, words.empty() ? "NA" : Join(words, ","));
    Append(alphabet, listed.isCapital ? "char_upper_info" : "char_lower_info").text() = entry.c_str();
  }
}

// Works on a copy, so the language's own texts stay as they were read. A caption's id joins the
// letter's group and position to the word: group 1, position 2 and word "ant" give "1-2_ant".
TextTable WithPictureCaptions(const Language& language) {
  TextTable texts = language.texts;
  for (const ListedLetter& listed : ListLetters(language.alphabet)) {
    for (const PictureWord& word : listed.letter.words) {
      AddText(texts, fmt::format("{}-{}_{}", listed.group, listed.position, word.id),
              {word.shown, word.place});
    }
  }
  return texts;
}

// The code serves only to name the file, in capitals, which is why "common" can stand in for a
// language's code.
void AddTexts(const std::string& code, const TextTable& texts, const Path& folder, Outputs& outputs) {
  pugi::xml_document document;
  const pugi::xml_node root = Append(document, "resources");
  // The words go in as plain text: pugixml escapes characters such as & and < when it saves.
  for (const auto& [id, entry] : texts) Append(root, "string", {{"name", id}}).text() = entry.words.c_str();
  outputs.Add(kBuiltIn, fmt::format("data/Locales/strings-{}.xml", ToUpper(code)), ToText(document),
              {folder});
}

}  // namespace

void AddLanguageData(const std::vector<Language>& languages, const Path& languagesFolder, Outputs& outputs) {
  pugi::xml_document locales, alphabets, packs;
  // The roots must be in place before the loop, which reaches them as each document's first child.
  Append(locales, "LocaleData");
  Append(alphabets, "AlphabetsData");
  Append(packs, "LanguagesBundleNames");
  for (const Language& language : languages) {
    AppendLocale(locales.first_child(), language);
    AppendAlphabet(alphabets.first_child(), language);
    Append(packs.first_child(), "Language",
           {{"LangName", language.name}, {"LangCode", language.code}, {"LangBundleName", language.Pack()}});
    // Captions go into the language's own table, beside its other texts, and the common texts
    // below get none.
    AddTexts(language.code, WithPictureCaptions(language), language.folder, outputs);
  }
  AddTexts("common", ReadTexts(languagesFolder / "common"), languagesFolder / "common", outputs);
  outputs.Add(kBuiltIn, "data/Locale.xml", ToText(locales), {languagesFolder});
  outputs.Add(kBuiltIn, "data/Alphabets.xml", ToText(alphabets), {languagesFolder});
  outputs.Add(kBuiltIn, "data/DataFiles/LanguagesBundleNames.xml", ToText(packs), {languagesFolder});
}

}  // namespace tovin::tool
