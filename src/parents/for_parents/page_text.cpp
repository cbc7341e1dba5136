/*
 * Keeps a text in step with the interface language. The words are set afresh on activation and
 * again on a locale change heard while active, in steps that build on one another: font, words for
 * the ID, English replacement, capitals.
 */
#include <string>

#include "engine/core/strings.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "localisation/text/texts.h"

namespace tovin {
namespace {

// A text whose words may differ in English or be shown in capitals.
class PageText : public Component {
 public:
  static void Describe(Schema& schema) {
    schema.Field("txtID", &PageText::txtID)
        .Field("forceUpperCase", &PageText::forceUpperCase)
        .Field("forceAlternateEnglishText", &PageText::forceAlternateEnglishText)
        .Field("AlternateEnglishText", &PageText::AlternateEnglishText)
        .Field("isnepalitohindi", &PageText::isnepalitohindi);
  }

 private:
  void OnCreate() override { thisText = Self().Get<Text>(); }
  void OnActivate() override {
    LocaleManager::OnLocaleChangedEvent.Add(this, &PageText::OnLocaleChanged);
    // Applied at once as well, which catches up on a locale change missed while the component was
    // inactive and unsubscribed.
    if (LocaleManager::InterfaceLocale()) OnLocaleChanged(*LocaleManager::InterfaceLocale());
  }
  void OnDeactivate() override { LocaleManager::OnLocaleChangedEvent.Remove(this); }

  void OnLocaleChanged(const Locale& locale) {
    if (locale.languageLocale == "NE") LocaleManager::ChangeFontForText(*thisText, false, isnepalitohindi);
    if (!txtID.empty()) ShowText(*thisText, txtID);
    if (forceAlternateEnglishText && locale.languageLocale == "EN")
      ShowWords(*thisText, AlternateEnglishText);
    // Capitals come last because they are made from the words that the steps above have left in
    // the text.
    if (forceUpperCase) ShowWords(*thisText, ToUpperIn(locale.languageLocale, thisText->text));
  }

  std::string txtID, AlternateEnglishText;
  bool forceUpperCase = false, forceAlternateEnglishText = false, isnepalitohindi = false;
  Ref<Text> thisText;
};
TOVIN_COMPONENT(PageText);

}  // namespace
}  // namespace tovin
