/*
 * Turns the device's language into the code that the game uses. The language's name is tried
 * first, against a table of names and then a short list of names taken as English; the device's
 * own code serves when neither knows the name.
 */
#include "localisation/device_language.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "platform/device.h"

namespace tovin {
namespace {

// The first name contained in the device's wins, so Malayalam stands before Malay.
constexpr struct {
  // Matched as a part of the device's name, so a longer name that contains an entry also matches.
  // An entry that is part of another one has to stand after it.
  std::string_view name;
  // Not always in capitals: "ZHsi" and "ZHtr" are compared in this spelling elsewhere, as in
  // language_kinds::Tag.
  const char* code;
} kLanguages[] = {{"English", "EN"},
                  {"Danish", "DA"},
                  {"German", "DE"},
                  {"Spanish", "ES"},
                  {"French", "FR"},
                  {"Indonesian", "IN"},
                  {"Italian", "IT"},
                  {"Dutch", "NL"},
                  {"Russian", "RU"},
                  {"Vietnamese", "VI"},
                  {"Portuguese", "PT"},
                  {"Polish", "PL"},
                  {"Malayalam", "ML"},
                  {"Malay", "MS"},
                  {"Romanian", "RO"},
                  {"Zulu", "ZU"},
                  {"Hindi", "HI"},
                  {"Marathi", "MR"},
                  {"Persian", "FA"},
                  {"Serbian", "SR"},
                  {"Nepali", "NE"},
                  {"Lithuanian", "LT"},
                  {"Bulgarian", "BG"},
                  {"Turkish", "TR"},
                  {"Swedish", "SV"},
                  {"Swahili", "SW"},
                  {"Korean", "KO"},
                  {"Norwegian", "NO"},
                  {"Japanese", "JA"},
                  {"Hungarian", "HU"},
                  {"Greek", "EL"},
                  {"Afrikaans", "AF"},
                  {"Arabic", "AR"},
                  {"Catalan", "CA"},
                  {"Croatian", "HR"},
                  {"Czech", "CS"},
                  {"Slovak", "SK"},
                  {"ChineseSimplified", "ZHsi"},
                  {"ChineseTraditional", "ZHtr"},
                  {"Tagalog", "FIL"},
                  {"Filipino", "FIL"},
                  {"Ukrainian", "UK"},
                  {"Thai", "TH"},
                  {"Punjabi", "PA"},
                  {"Tamil", "TA"},
                  {"Telugu", "TE"},
                  {"Kannada", "KN"},
                  {"Gujarati", "GU"},
                  {"Bengali", "BN"},
                  {"Bangla", "BN"},
                  {"Odia", "OD"},
                  {"Urdu", "UR"}};

// Named, but with no code of the game's: these are taken as English.
constexpr std::string_view kNamedWithoutCode[] = {"Hebrew",  "Chinese",   "Estonian",
                                                  "Latvian", "Slovenian", "Basque"};

// Puts the device's code in capitals, so "fi" gives "FI"; an empty one gives "EN".
std::string OwnCode(const DeviceLocale& device) {
  return device.language.empty() ? "EN" : ToUpper(device.language);
}

}  // namespace

std::string LanguageCodeOf(const DeviceLocale& device) {
  const std::string name = device.LanguageName();
  // These must leave before the table is searched: "Serbo-Croatian" contains "Croatian" and would
  // otherwise come out as "HR".
  if (Contains(name, "Unknown") || name == "Serbo-Croatian" || name == "Finnish") return OwnCode(device);
  for (const auto& language : kLanguages) {
    if (Contains(name, language.name)) return language.code;
  }
  // Compared as a whole name, unlike the table. Plain "Chinese" contains neither
  // "ChineseSimplified" nor "ChineseTraditional", so it gets this far and becomes "EN".
  if (std::ranges::count(kNamedWithoutCode, name) > 0) return "EN";
  // A language that the list above does not name, such as Kazakh or Uzbek, is known by its own code.
  return OwnCode(device);
}

}  // namespace tovin
