/*
 * Decides what a language's teaching and screens offer. An empty code stands for the interface
 * language, and the answer comes from a fixed list of codes or from language_kinds. The video,
 * speech and toy shop checks compare the interface language directly and add a condition on the
 * device or country.
 */
#include "app/settings/language_traits.h"

#include <algorithm>

#include "app/navigation/outward.h"
#include "engine/core/strings.h"
#include "localisation/language_kinds.h"
#include "localisation/stored_values.h"
#include "localisation/ui_language.h"
#include "profiles/first_run_values.h"

namespace tovin {
namespace {

std::string CodeOrInterface(std::string_view code) {
  return code.empty() ? ToUpper(uiLanguage) : std::string(code);
}

// The codes in the lists must be in upper case, because the interface language is raised to it
// before the comparison.
bool IsOneOf(std::initializer_list<std::string_view> codes, std::string_view code = {}) {
  return std::ranges::count(codes, CodeOrInterface(code)) > 0;
}

// Kept as earlier builds kept it, though nothing reads it back.
constexpr DeviceValue<int> kShortStory{"isShortStoryLang", 0,
                                       "1 while the interface language has the short story."};

}  // namespace

// Latin here means "not Indic": any code that IsIndic does not claim counts, whatever its script.
// Callers that care about Arabic script need IsArabicScript as well.
bool LanguageTraits::IsLatin(std::string_view incomingLocale) {
  return !language_kinds::IsIndic(CodeOrInterface(incomingLocale));
}

bool LanguageTraits::IsPhonic(std::string_view incomingLocale) {
  return language_kinds::IsPhonic(CodeOrInterface(incomingLocale));
}

bool LanguageTraits::IsHindiLike() { return !IsLatin() || IsOneOf({"BHO", "TA", "MAI", "OD"}); }
// Persian readers expect its own digits, written in a Latin-ruled script; the Indic languages show theirs
// too.
bool LanguageTraits::HasOwnDigits() { return !IsLatin() || IsOneOf({"FA"}); }
bool LanguageTraits::IsArabicScript() { return IsOneOf({"AR", "UR", "FA"}); }
bool LanguageTraits::HasLetterColoring() { return IsOneOf({"EN", "IT", "AF", "FR", "MS", "IN"}); }
// This list names the exceptions, so a newly added language gets the message unless it is put
// here.
bool LanguageTraits::HasMessageForAdults() { return !IsOneOf({"BG", "KK", "ET", "EU", "SL", "SQ", "IW"}); }
bool LanguageTraits::HasFullOurStory() { return IsOneOf({"FR", "EN", "ES", "DE", "PT", "RU"}); }

bool LanguageTraits::HasShortStory() {
  const bool isShort = IsOneOf({"KN", "TE", "ML"});
  // Written on each call, including a 0 when the language has no short story, so an earlier 1 does
  // not linger.
  kShortStory.Set(isShort);
  return isShort;
}

bool LanguageTraits::HasOurStoryVideo() { return uiLanguage == "EN" && kSupportsVideo.Get() == 1; }

bool LanguageTraits::HasSpeech() {
  // IsSet comes first so that a device language never recorded cannot pass for English through the
  // value's initial setting.
  return uiLanguage == "EN" && kDeviceLanguage.IsSet() && kDeviceLanguage.Get() == "EN";
}

bool LanguageTraits::HasToyShop() {
  return Outward::isValidCountryForShop() && (uiLanguage == "ES" || uiLanguage == "EN");
}

}  // namespace tovin
