/*
 * Answers which features and writing rules apply to a language. Most checks go through IsOneOf or
 * language_kinds with a code from CodeOrInterface, which falls back to the interface language when
 * none is given. A few also depend on the device's stored preferences or on the shop's country.
 */
#include <algorithm>

#include "app/navigation/outward.h"
#include "app/settings/constants.h"
#include "engine/core/strings.h"
#include "localisation/language_kinds.h"
#include "localisation/ui_language.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

// Only the interface language is put in upper case. A given code is used unchanged, so "ta" would
// not match "TA" in the lists below.
std::string CodeOrInterface(std::string_view code) {
  return code.empty() ? ToUpper(uiLanguage) : std::string(code);
}

bool IsOneOf(std::initializer_list<std::string_view> codes, std::string_view code = {}) {
  return std::ranges::count(codes, CodeOrInterface(code)) > 0;
}

}  // namespace

bool Constants::IsLatinLanguage(std::string_view incomingLocale) {
  return !language_kinds::IsIndic(CodeOrInterface(incomingLocale));
}

bool Constants::IsPhonicLanguage(std::string_view incomingLocale) {
  return language_kinds::IsPhonic(CodeOrInterface(incomingLocale));
}

// Widens the Indic group by four codes that need the same treatment; IsLatinLanguage itself is not
// affected by them.
bool Constants::IsHindiLikeLanguage() { return !IsLatinLanguage() || IsOneOf({"BHO", "TA", "MAI", "OD"}); }
// Persian readers expect its own digits, written in a Latin-ruled script; the Indic languages show theirs
// too.
bool Constants::IsLocalizedNumberLanguage() { return !IsLatinLanguage() || IsOneOf({"FA"}); }
bool Constants::IsArabicLanguage() { return IsOneOf({"AR", "UR", "FA"}); }
bool Constants::allowedLanguageForLetterColoring() { return IsOneOf({"EN", "IT", "AF", "FR", "MS", "IN"}); }
bool Constants::IsMessageForAdultsEnable() { return !IsOneOf({"BG", "KK", "ET", "EU", "SL", "SQ", "IW"}); }
bool Constants::IsFullContentOurStory() { return IsOneOf({"FR", "EN", "ES", "DE", "PT", "RU"}); }

bool Constants::IsShortStoryLang() {
  const bool isShort = IsOneOf({"KN", "TE", "ML"});
  // Asking also stores the answer as 1 or 0, so the preference is only as recent as the last call.
  Preferences::SetInt("isShortStoryLang", isShort);
  return isShort;
}

bool Constants::IsOurstoryVideoEnable() {
  // A device without the stored entry counts as supporting video, because the fallback is 1.
  return uiLanguage == "EN" && Preferences::GetInt("IsDeviceSupportVideo", 1) == 1;
}

bool Constants::IsSpeechAvailable() {
  return uiLanguage == "EN" && Preferences::GetString("getDeviceSystemLanguage") == "EN";
}

bool Constants::IsToyModuleEnable() {
  return Outward::isValidCountryForShop() && (uiLanguage == "ES" || uiLanguage == "EN");
}

}  // namespace tovin
