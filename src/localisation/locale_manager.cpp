/*
 * Sets the interface language and looks up its texts. On creation the offered languages are read,
 * the device's is matched against them, and the saved one is shown, or English if that fails.
 * Every switch passes through initLocale, which settles the table, `shown`, `uiLanguage` and the
 * saved value before it raises OnLocaleChangedEvent. Text tables are read when first asked for and
 * kept. AdoptLanguagePack comes from the side of the downloads and sets the gameplay language
 * before the interface's.
 */
#include "localisation/locale_manager.h"

#include <algorithm>

#include "app/settings/language_traits.h"
#include "app/settings/session.h"
#include "content/asset_bundle_manager.h"
#include "content/language/language_download.h"
#include "content/stored_values.h"
#include "engine/scene/schema.h"
#include "engine/scene/templates.h"
#include "engine/text/text.h"
#include "localisation/device_language.h"
#include "localisation/gameplay_language.h"
#include "localisation/language_data.h"
#include "localisation/language_kinds.h"
#include "localisation/right_to_left/arabic_text_core.h"
#include "localisation/stored_values.h"
#include "localisation/text/locale_text.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr const char* kFallbackLanguage = "EN";
constexpr const char* kStepper = "LanguageChangeHandler";

// An empty optional records that a language's texts are missing. Entries of a map stay where they
// are as others are added, which `currentTable` relies on.
auto& tablesByCode = PerRun<std::map<std::string, std::optional<TextTable>>>();
auto& currentTable = PerRun<const TextTable*>();
// The device's language if it is offered, as this start found it.
std::string& deviceLanguage = PerRun<std::string>("EN");
// The next pack is the one that every start announces, not one that was asked for.
bool& nextPackIsTheStartOne = PerRun(true);

// Read on first use; null for a language whose texts are missing.
const TextTable* TableOf(std::string_view code) {
  // Upper case makes "en" and "EN" share one table. The entry is made before reading, so a
  // language without texts is tried once and not at every lookup.
  const auto [entry, isNew] = tablesByCode.try_emplace(ToUpper(code));
  if (isNew) entry->second = ReadTexts(code);
  return entry->second ? &*entry->second : nullptr;
}

std::string LookUp(const TextTable* table, std::string_view id) {
  if (!table || id.empty()) return "";
  const auto found = table->find(id);
  return found == table->end() ? "" : found->second;
}

// The pointer leads into the offered list and holds until that list is read again.
template <class Test>
const Locale* FindLocale(Test test) {
  const auto found = std::ranges::find_if(LocaleManager::OfferedLocales(), test);
  return found == LocaleManager::OfferedLocales().end() ? nullptr : &*found;
}

const Locale* FindIgnoringCase(std::string_view code) {
  return FindLocale([&](const Locale& locale) { return EqualsIgnoringCase(locale.languageLocale, code); });
}

// The next start shows its caption before there is a manager to ask.
void StoreLoadingCaption() {
  std::string caption = LocaleManager::GetTextFromID("txtloading");
  // The caption is stored as it is to be displayed, letters already joined and ordered; if that
  // fails, it is stored plain.
  if (LanguageTraits::IsArabicScript()) caption = ArabicTextCore::CorrectString(caption).value_or(caption);
  kLoadingCaption.Set(caption);
  kLoadingCaptionLanguage.Set(ToUpper(uiLanguage));
}

}  // namespace

TOVIN_COMPONENT(LocaleManager);

void LocaleManager::OnCreate() {
  // A second manager changes nothing: the first keeps the language it has.
  if (Instance) return;
  Instance = this;
  LocaleText::AttachToEveryText();
  // It points into the list that the next line replaces. Being null also tells, further down,
  // whether the saved language could be shown.
  shown = nullptr;
  offered = ReadLocales();
  // Must follow the reading of the offered languages: with none to match, the answer would be "EN"
  // on every device.
  deviceLanguage = getSystemLanguageCode();
  kDeviceLanguage.Set(deviceLanguage);
  initLocale(GetCurrentLocale());
  // Reached with nothing shown when no language is saved, or when the saved one is no longer
  // offered or has no texts.
  if (!shown) ChangeLocale(kFallbackLanguage);
  if (Settings().developmentMode) Template(kStepper).InstantiateAs(kStepper, nullptr);
}

void LocaleManager::OnActivate() { nextPackIsTheStartOne = true; }

std::string LocaleManager::GetTextFromID(std::string_view txtID) { return LookUp(currentTable, txtID); }

std::string LocaleManager::GetFormattedTextFromID(std::string_view txtID, const TextFormation& formation) {
  return Replace(GetTextFromID(txtID), formation.Key, formation.Value);
}

std::string LocaleManager::GetTextFromIDByLocaleCode(std::string_view txtID, std::string_view localeCode) {
  return LookUp(TableOf(localeCode), txtID);
}

const Locale* LocaleManager::GetCurrentLocale() { return GetLocaleFromCode(kSavedUiLanguage.Get()); }

// Case counts here, unlike in FindIgnoringCase: "hi" does not find "HI".
const Locale* LocaleManager::GetLocaleFromCode(std::string_view languageCode) {
  return FindLocale([&](const Locale& locale) { return locale.languageLocale == languageCode; });
}

const Locale* LocaleManager::GetLocaleFromName(std::string_view languageName) {
  return FindLocale([&](const Locale& locale) { return locale.languageName == languageName; });
}

void LocaleManager::initLocale(const Locale* locale) {
  if (locale) locale = GetLocaleFromCode(locale->languageLocale);  // The caller's may be a copy.
  // Comparing addresses is enough because the line above has swapped the caller's locale for the
  // one in the list.
  if (!locale || locale == shown) return;
  const TextTable* table = TableOf(locale->languageLocale);
  // Leaves before anything is changed, so the old language stays whole.
  if (!table) return;
  currentTable = table;
  shown = locale;
  uiLanguage = locale->languageLocale;
  kSavedUiLanguage.Set(uiLanguage);
  // Listeners read `uiLanguage` and the texts, so all of that is set by now. CharactersManager
  // reloads its letters from here.
  OnLocaleChangedEvent(*locale);
  StoreLoadingCaption();
}

std::string LocaleManager::SavedDeviceLanguage() {
  // The same stored value under the same key, but with this start's language as its default.
  return DeviceValue<std::string>{kDeviceLanguage.key, deviceLanguage, kDeviceLanguage.meaning}.Get();
}

std::string LocaleManager::getSystemLanguageCode() {
  const std::string code = LanguageCodeOf(Device::Current().locale);
  return FindIgnoringCase(code) ? code : kFallbackLanguage;
}

Font LocaleManager::GetFontFromLocale(std::string_view locale) {
  const Locale* found = FindIgnoringCase(locale);
  return found && found->LanguageFont ? found->LanguageFont : kDefaultFont;
}

// Later choices win: the interface's font, then the device language's, then Hindi's while the
// interface is Nepali. If the interface language names no font, the first step leaves the text's
// own.
void LocaleManager::ChangeFontForText(Text& txtComponent, bool isSystemFont, bool isnepalitohindi) {
  if (shown && shown->LanguageFont) txtComponent.font = shown->LanguageFont;
  if (isSystemFont) txtComponent.font = GetFontFromLocale(deviceLanguage);
  // Still shaped as Nepali, which writes some letters otherwise.
  if (isnepalitohindi && uiLanguage == "NE")
    txtComponent.font = Font(GetFontFromLocale("HI").Name(), language_kinds::Tag("NE"));
}

std::string LocaleManager::LettersOf(std::string_view languageCode) {
  const Locale* locale = FindIgnoringCase(languageCode);
  if (!locale) return kFallbackLanguage;
  return locale->lettersFrom.empty() ? std::string(languageCode) : locale->lettersFrom;
}

std::string LocaleManager::AccentOf(std::string_view languageCode) {
  const Locale* locale = FindIgnoringCase(languageCode);
  if (!locale) return "";
  const std::string& country = Device::Current().locale.country;
  // The first region that matches the device's country decides, even if its accent is empty.
  for (const LanguageRegion& region : locale->regionData) {
    if (EqualsIgnoringCase(region.regionId, country)) return region.accent;
  }
  return "";
}

bool LocaleManager::HasOwnLetters() { return LettersOf(uiLanguage) != kFallbackLanguage; }

std::string LocaleManager::GetAssetBundleNameFromCountryCode(std::string_view countryCode) {
  return AssetBundleManager::PackNameFor(countryCode);
}

// For example, the pack announced at the start keeps the saved gameplay language. If "HI" is
// awaited when a later pack comes, the games move to the letters of "HI", or to English if it
// borrows those.
void LocaleManager::AdoptLanguagePack(std::string_view packName) {
  kLanguagePackInUse.Set(std::string(packName));
  const std::string awaited = kLanguageAfterDownload.Get();
  // The exchange must stand on the left: after a true `awaited.empty()` it would be skipped, and
  // the next pack asked for would pass for the one of the start.
  const bool keepsLanguage = std::exchange(nextPackIsTheStartOne, false) || awaited.empty();
  Session::gameplayLocale = keepsLanguage ? GameplayLanguage::SavedLanguage() : LettersOf(awaited);
  GameplayLanguage::kStored.Set(Session::gameplayLocale);
  // Comes last, because the switch makes CharactersManager fill its pool by
  // Session::gameplayLocale.
  ChangeLocale(awaited);
}

}  // namespace tovin
