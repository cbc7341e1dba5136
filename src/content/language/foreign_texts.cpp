/*
 * Shows texts in a language given by its code, with that language's font, whatever the interface
 * speaks. The other display helpers all end in ShowWordsIn.
 */
#include "content/language/foreign_texts.h"

#include "engine/core/strings.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"

namespace tovin {

std::string TextIn(std::string_view code, std::string_view id) {
  const std::string words = LocaleManager::GetTextFromIDByLocaleCode(id, code);
  return words.empty() ? LocaleManager::GetTextFromIDByLocaleCode(id, "EN") : words;
}

void ShowWordsIn(std::string_view code, Text& text, std::string_view words) {
  ShowWords(text, words);
  // Set after the words, so that this font stands whatever ShowWords does.
  text.font = LocaleManager::GetFontFromLocale(code);
}

void ShowTextIn(std::string_view code, Text& text, std::string_view id) {
  // Where TextIn falls back to English words, the font is still that of the code.
  ShowWordsIn(code, text, TextIn(code, id));
}

void ShowContinueIn(std::string_view code, Text& text, std::string_view languageName) {
  ShowWordsIn(code, text, Replace(TextIn(code, "txt_ContinueIn"), "###", languageName));
}

void ShowLanguageNames(std::string_view code, Text& own, Text& english) {
  ShowWordsIn(code, own, LanguageTitle(code));
  const Locale* locale = LocaleManager::GetLocaleFromCode(code);
  // "French" is shown as "(French)"; an unknown code leaves this line blank.
  ShowWordsIn("EN", english, locale ? "(" + locale->languageName + ")" : "");
}

std::string LanguageTitle(std::string_view code) {
  const Locale* locale = LocaleManager::GetLocaleFromCode(code);
  return locale ? locale->languageTitle : std::string(code);
}

}  // namespace tovin
