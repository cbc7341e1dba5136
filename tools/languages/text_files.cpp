/*
 * Compares languages by the ids in their text files. Both tools load the reference language's ids
 * once, then go through the other languages with ForEachLanguage and take the difference with
 * Without, one in each direction. One fills the gaps from a working copy and writes the file out;
 * the other only logs. Texts are parsed and printed so that whitespace survives the round trip.
 */
#include "languages/text_files.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "app/settings/language_traits.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "localisation/language_data.h"
#include "platform/files.h"

namespace tovin::tool {
namespace {

using Ids = std::vector<std::string>;

std::string FileName(const std::string& code) { return "/strings-" + code + ".xml"; }

// Absent and malformed text end alike in an exception; `name` serves only its message.
pugi::xml_document Parse(const std::optional<std::string>& xml, const std::string& name) {
  pugi::xml_document document;
  // A space between two inner tags is part of the text.
  if (!xml || !document.load_string(xml->c_str(), pugi::parse_full | pugi::parse_ws_pcdata)) {
    throw std::runtime_error(name + " is missing or malformed");
  }
  return document;
}

pugi::xml_document LoadTexts(const std::string& code) {
  const std::string name = "Locales/strings-" + code;
  return Parse(ReadLanguageFile(name), name);
}

std::string XmlOf(pugi::xml_node node) {
  std::ostringstream xml;
  // Raw format adds no indents or line breaks, so the whitespace kept by Parse comes out as it
  // went in.
  node.print(xml, "", pugi::format_raw);
  return xml.str();
}

Ids IdsOf(const pugi::xml_document& texts) {
  Ids ids;
  for (const pugi::xpath_node& name : texts.select_nodes("//string/@name")) {
    const std::string id = name.attribute().value();
    if (!Contains(id, "con_") && !Contains(id, "con-")) ids.push_back(id);
  }
  return ids;
}

// Keeps the order of `ids` and drops repeats: a, b, b, c without c gives a, b.
Ids Without(const Ids& ids, const Ids& others) {
  Ids rest;
  for (const std::string& id : ids) {
    if (std::ranges::count(others, id) + std::ranges::count(rest, id) == 0) rest.push_back(id);
  }
  return rest;
}

template <class Visit>
void ForEachLanguage(Visit visit) {
  for (const Locale& locale : ReadLocales()) {
    const std::string code = ToUpper(locale.languageLocale);
    if (code == "EN" || !LanguageTraits::IsLatin(code)) continue;
    LogError("Inside String : {}", code);
    // Each visit gets a freshly loaded document of its own, which it may change.
    visit(code, LoadTexts(code));
  }
}

}  // namespace

void FindMissingTags::FindTags() const {
  const Ids reference = IdsOf(LoadTexts(LatinBaseLang));
  ForEachLanguage([&](const std::string& code, pugi::xml_document texts) {
    const std::string copyPath = stringCopyDataPath + FileName(code);
    // Read before the comparison, so a language needs its working copy even if it lacks nothing.
    const pugi::xml_document copy = Parse(ReadFile(copyPath), copyPath);
    // The list is complete before the loop starts, so the entries appended below do not disturb
    // it. An id that the copy lacks too is logged as missing and nothing is added.
    for (const std::string& id : Without(reference, IdsOf(texts))) {
      LogError("Missing Tag: {}", id);
      for (const pugi::xml_node entry : copy.document_element()) {
        if (entry.attribute("name").value() != id) continue;
        LogError("Adding Tag: {}", XmlOf(texts.document_element().append_copy(entry)));
        // Raw printing would otherwise run the added entries together on one line.
        texts.document_element().append_child(pugi::node_pcdata).set_value("\n");
      }
    }
    // Written even when nothing was added. If a later language throws, the files already written
    // stay.
    const std::string path = projectFolder + resourcepath + FileName(code);
    if (!WriteFile(path, XmlOf(texts))) throw std::runtime_error("Could not write " + path);
  });
}

void RemoveExtraTags::FindTags() const {
  const Ids reference = IdsOf(LoadTexts(LatinBaseLang));
  ForEachLanguage([&](const std::string&, const pugi::xml_document& texts) {
    for (const std::string& id : Without(IdsOf(texts), reference)) LogError("Extra Tag: {}", id);
  });
}

}  // namespace tovin::tool
