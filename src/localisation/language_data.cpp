/*
 * Reads the game's language files from XML into plain structures: the locales, the texts by id and
 * the alphabets. Every reader goes through Load, which finds the file in the library in use and
 * hands back an empty document on failure. The loops then find no nodes, so callers get an empty
 * result and need no error path of their own.
 */
#include "localisation/language_data.h"

#include <pugixml.hpp>

#include "engine/assets/library.h"
#include "engine/core/log.h"
#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "localisation/language_kinds.h"

namespace tovin {
namespace {

// The language list's own spelling of a country's place in it, which every language pack keeps.
constexpr const char* kRegionElement = "LangaugeRegion";
constexpr const char* kOrderAttribute = "langaugeOrder";

// Null until UseLanguageData is called; LanguageData falls back to the built-in resources while it
// is.
Ref<const Library>& replacement = PerRun<Ref<const Library>>();

pugi::xml_document Load(const std::string& name) {
  pugi::xml_document document;
  const auto xml = ReadLanguageFile(name);
  // Whitespace between elements is kept, which pugixml would drop by default: "<b>A</b> <b>B</b>"
  // has to read as "A B", not "AB".
  if (!xml || !document.load_string(xml->c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) {
    LogError("The language data \"{}\" is missing or malformed", name);
    // After a parse error pugixml keeps the part it had read, so the document is emptied to keep
    // half a file from passing for a whole one.
    document.reset();
  }
  return document;
}

// Joins the text of a node and of all that is nested in it, in document order. An element's own
// value is empty, so only its text nodes add anything.
std::string AllText(pugi::xml_node node) {
  std::string text = node.value();
  for (const pugi::xml_node child : node) text += AllText(child);
  return text;
}

void CollectTexts(pugi::xml_node parent, TextTable& texts) {
  for (const pugi::xml_node node : parent) {
    if (std::string_view(node.name()) == "string") {
      if (const pugi::xml_attribute id = node.attribute("name")) {
        // The first text with an id wins; try_emplace leaves it alone when the id comes up again.
        texts.try_emplace(id.value(), AllText(node));
      } else {
        LogError("The text \"{}\" has no id", AllText(node));
      }
    }
    // Goes into every node, so a "string" is found at any depth, whatever groups it stands in.
    CollectTexts(node, texts);
  }
}

std::vector<std::string> TextsOfChildren(pugi::xml_node parent, const char* name) {
  std::vector<std::string> texts;
  for (const pugi::xml_node child : parent.children(name)) texts.push_back(AllText(child));
  return texts;
}

}  // namespace

void UseLanguageData(const Library& library) { replacement = library; }
const Library& LanguageData() { return replacement ? *replacement : Resources(); }

std::optional<std::string> ReadLanguageFile(std::string_view name) {
  const auto resource = FindResource(LanguageData(), "data", name, {".xml"});
  return resource ? std::optional(resource->Read()) : std::nullopt;
}

std::vector<Locale> ReadLocales() {
  std::vector<Locale> locales;
  const pugi::xml_document document = Load("Locale");
  for (const pugi::xml_node node : document.document_element().children("Locale")) {
    // A locale without the attribute counts as available; only an explicit false leaves it out.
    // Other missing attributes read as empty text or 0, and a missing joiningWord means that there
    // is one.
    if (!node.attribute("isAvailable").as_bool(true)) continue;
    Locale locale{.languageName = node.attribute("languageName").value(),
                  .languageTitle = node.attribute("languageTitle").value(),
                  .languageLocale = node.attribute("languageLocale").value(),
                  .LanguageFont = Font(node.attribute("LanguageFont").value(),
                                       language_kinds::Tag(node.attribute("languageLocale").value())),
                  .lettersFrom = node.attribute("lettersFrom").value(),
                  .hasJoiningWord = std::string_view(node.attribute("joiningWord").value()) != "none"};
    for (const pugi::xml_node region : node.children(kRegionElement)) {
      locale.regionData.push_back({region.attribute("regionId").value(),
                                   region.attribute(kOrderAttribute).as_int(),
                                   region.attribute("accent").value()});
    }
    locales.push_back(std::move(locale));
  }
  return locales;
}

std::optional<TextTable> ReadTexts(std::string_view code) {
  // The code is put in capitals, so "common" looks for "strings-COMMON" and "en" for "strings-EN".
  const pugi::xml_document document = Load("Locales/strings-" + ToUpper(code));
  // Keeps a file that could not be read (no table) apart from one that holds no texts (an empty
  // table).
  if (!document.document_element()) return {};
  TextTable texts;
  CollectTexts(document, texts);
  return texts;
}

std::vector<Alphabets> ReadAlphabets() {
  std::vector<Alphabets> alphabets;
  const pugi::xml_document document = Load("Alphabets");
  for (const pugi::xml_node node : document.document_element().children("Alphabets")) {
    alphabets.push_back({node.attribute("localeCode").value(), TextsOfChildren(node, "char_upper_info"),
                         TextsOfChildren(node, "char_lower_info")});
  }
  return alphabets;
}

}  // namespace tovin
