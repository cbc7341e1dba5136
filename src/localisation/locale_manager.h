#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/settings/session.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "localisation/locale.h"
#include "localisation/ui_language.h"

namespace tovin {

class Text;

// Decides the language of the interface and holds its texts. The letters and voices of the games follow
// another language, Session::gameplayLocale. To show a text, see localisation/text/texts.h.
class LocaleManager : public Component {
 public:
  static inline Ref<LocaleManager> Instance;
  // For the languages that name no font of their own.
  static inline const Font kDefaultFont{"Andika"};

  // The offered languages, in order.
  static const std::vector<Locale>& OfferedLocales() { return offered; }
  // One of those; null until the main scene is loaded. Its code is also in `uiLanguage`.
  static const Locale* InterfaceLocale() { return shown; }
  // Raised once the new language's texts can be looked up.
  static inline Event<const Locale&>& OnLocaleChangedEvent = PerRun<Event<const Locale&>>();

  // An unknown id gives ""; there is no falling back on another language.
  static std::string GetTextFromID(std::string_view txtID);
  static std::string GetFormattedTextFromID(std::string_view txtID, const TextFormation& formation);
  // `localeCode` is any language's or "common", in any case.
  static std::string GetTextFromIDByLocaleCode(std::string_view txtID, std::string_view localeCode);

  // These give null for a language that is not offered.
  static const Locale* GetCurrentLocale();  // The saved one.
  static const Locale* GetLocaleFromCode(std::string_view languageCode);
  static const Locale* GetLocaleFromName(std::string_view languageName);

  // Nothing happens for the current language, one that is not offered, or one whose texts are missing.
  static void ChangeLocale(std::string_view languageCode) { initLocale(GetLocaleFromCode(languageCode)); }
  static void initLocale(const Locale* locale);

  // The device's language if it is offered, else "EN".
  static std::string getSystemLanguageCode();
  // The one stored by the latest start, or else this start's own.
  static std::string SavedDeviceLanguage();
  static Font GetFontFromLocale(std::string_view locale);
  // Texts take the interface's font by themselves: this is for the device's font, or Hindi's for Nepali.
  static void ChangeFontForText(Text& txtComponent, bool isSystemFont = false, bool isnepalitohindi = false);
  // The code of the language whose letters the games teach with this one: its own, given back as it is, or
  // "EN" for a language that borrows the English letters. Such a language is English for letters: its
  // children learn, and are counted, as English children are. A code of no language the game has is
  // English too, as no game could show its letters.
  static std::string LettersOf(std::string_view languageCode);
  // The accent in which the device's country says the language's clips, as its region names it; empty where
  // they are said as everywhere else.
  static std::string AccentOf(std::string_view languageCode);
  // Whether the interface language has letters of its own to offer beside the English ones.
  static bool HasOwnLetters();
  // "sound_en" for a language with no pack.
  static std::string GetAssetBundleNameFromCountryCode(std::string_view countryCode);

  // Switches to the language that was waiting for this pack.
  static void AdoptLanguagePack(std::string_view packName);

 private:
  void OnCreate() override;
  void OnActivate() override;

  static inline std::vector<Locale>& offered = PerRun<std::vector<Locale>>();
  static inline const Locale*& shown = PerRun<const Locale*>();
};

}  // namespace tovin
