// Puts words into a Text from code. Words are always given in reading order: a text joins and reverses
// right-to-left writing by itself as it is drawn.
//
//   ShowText(*title, "title_quitConfirm");
//   ShowText(*question, "txtDeleteProfileConfirm", name);  // In place of "###".
//   ShowWords(*label, name);
#pragma once

#include <string>
#include <string_view>

#include "engine/text/text.h"
#include "localisation/locale.h"

namespace tovin {

// A text set by id follows the language from then on. An unknown id leaves it as it was.
struct LocalizationExtension {
  static std::string GetTextFromID(std::string_view txtID);
  static void setTextWithID(Text& txt, std::string_view txtID);
  static void setFormattedTextWithID(Text& txt, std::string_view txtID, const TextFormation& formation);
  static void setText(Text& txt, std::string_view text) { txt.text = text; }
  static std::string GetTextID(const Text& txt) { return txt.id; }
};

// The words for an id in the interface language; "" for an unknown id or one that the language leaves empty.
std::string Localised(std::string_view id);
inline void ShowText(Text& text, std::string_view id) { LocalizationExtension::setTextWithID(text, id); }
inline void ShowText(Text& text, std::string_view id, std::string_view value) {
  LocalizationExtension::setFormattedTextWithID(text, id, {"###", std::string(value)});
}
// Words that are the same in every language. The text forgets its id.
void ShowWords(Text& text, std::string_view words);

}  // namespace tovin
