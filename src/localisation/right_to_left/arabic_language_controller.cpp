/*
 * Writes numbers in a language's own digits or words, and passes language changes on as an event
 * without arguments. NumberConvertToArabic tries the numerals of ArabicTextCore first, then words,
 * then plain Latin digits, and last a text for each digit. SetTablenamelocalization sends the
 * digits of a whole text through it one at a time.
 */
#include "localisation/right_to_left/arabic_language_controller.h"

#include "app/settings/language_traits.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "localisation/right_to_left/arabic_text_core.h"

namespace tovin {
namespace {

std::string Numeral(std::string_view number, std::string_view locale) {
  return LocaleManager::GetTextFromIDByLocaleCode(std::string("txt_").append(number), locale);
}

// 25 is "two", "ten", "five".
std::string InWords(std::string_view number, std::string_view locale) {
  const int value = ParseInt(number).value_or(0);
  // Numbers outside 11 to 99 are looked up whole, so 7, 10 and 100 each need a text of their own.
  if (value < 11 || value > 99) return Numeral(number, locale);
  // The teens have no leading numeral: 14 is "ten", "four", while 40 is "four", "ten".
  std::string words = value >= 20 ? Numeral(std::to_string(value / 10), locale) : "";
  words += Numeral("10", locale);
  if (value % 10 != 0) words += Numeral(std::to_string(value % 10), locale);
  return words;
}

}  // namespace

TOVIN_COMPONENT(ArabicLanguageController);

void ArabicLanguageController::OnActivate() {
  LocaleManager::OnLocaleChangedEvent.Add(this, [](const Locale&) { LanguageChange(); });
  // Raised once at activation too, for listeners that would otherwise wait for the next change.
  LanguageChange();
}

void ArabicLanguageController::OnDeactivate() { LocaleManager::OnLocaleChangedEvent.Remove(this); }

std::string ArabicLanguageController::NumberConvertToArabic(std::string_view number,
                                                            std::string_view locale) {
  // A format of zero falls through to the other ways of writing.
  if (const int digits = ArabicTextCore::GetNumberFormatForLanguage(locale)) {
    return ArabicTextCore::CorrectStringCustom(number, digits).value_or(std::string(number));
  }
  if (locale == "ML" || locale == "TA") return InWords(number, locale);
  if (LanguageTraits::IsLatin(locale)) return std::string(number);
  std::string written;
  for (const char digit : number) written += Numeral({&digit, 1}, locale);
  return written;
}

void ArabicLanguageController::SetTablenamelocalization(Text& setText, std::string_view locale) {
  std::string written;
  // Going byte by byte does no harm to other scripts: no byte of a longer UTF-8 character lies
  // between '0' and '9'. As digits go singly, "12" in Tamil becomes the words for 1 and 2, not
  // "ten", "two".
  for (const char character : setText.text) {
    const std::string one(1, character);
    written += character >= '0' && character <= '9' ? NumberConvertToArabic(one, locale) : one;
  }
  setText.text = written;
}

}  // namespace tovin
