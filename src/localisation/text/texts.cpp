/*
 * Looks words up by id in LocaleManager and writes them into a Text together with the id. An id
 * without words changes nothing, while one whose words are "@" passes that check and blanks the
 * text.
 */
#include "localisation/text/texts.h"

#include "engine/core/strings.h"
#include "localisation/locale_manager.h"
#include "localisation/text/locale_text.h"

namespace tovin {
namespace {

// What a language gives for a text that it leaves empty.
constexpr std::string_view kEmptyMarker = "@";

}  // namespace

std::string LocalizationExtension::GetTextFromID(std::string_view txtID) {
  return LocaleManager::GetTextFromID(txtID);
}

void LocalizationExtension::setTextWithID(Text& txt, std::string_view txtID) {
  if (GetTextFromID(txtID).empty()) return;
  txt.text = Localised(txtID);
  txt.id = txtID;
  // Drops the values of an earlier formatted text, which don't belong to the new id; a text
  // without a LocaleText has none to drop.
  if (const auto follower = txt.Self().Get<LocaleText>()) follower->formation.reset();
}

void LocalizationExtension::setFormattedTextWithID(Text& txt, std::string_view txtID,
                                                   const TextFormation& formation) {
  if (GetTextFromID(txtID).empty()) return;
  txt.id = txtID;
  LocaleText::Of(txt).formation = formation;
  txt.text = LocaleManager::GetFormattedTextFromID(txt.id, formation);
}

std::string Localised(std::string_view id) {
  std::string words = LocaleManager::GetTextFromID(id);
  return words == kEmptyMarker ? "" : words;
}

void ShowWords(Text& text, std::string_view words) {
  text.text = words;
  text.id.clear();
}

}  // namespace tovin
