/*
 * Keeps one set's chosen letters in memory and writes each change through to the active child's
 * stored data. A set number picks the alphabet and both copies of its teach flag, the live one and
 * the stored one. Load must come before Flip, since it fixes the set that Flip stores under.
 */
#include "grownup/settings/taught_letters.h"

#include <algorithm>

#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/core/strings.h"
#include "localisation/letters/characters_manager.h"
#include "profiles/stored/stored_value.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

// Holds references, so assigning isTaught changes the ChildSettings field itself.
struct LetterSet {
  const std::vector<std::string>& letters;
  bool& isTaught;
  const ChildValue<bool>& isStored;
};

LetterSet SetNumbered(int set) {
  switch (set) {
    case Session::kEnglishSmall:
      return {CharactersManager::char_lower_en, ChildSettings::teachEnglishSmall,
              ChildSettings::kTeachEnglishSmall};
    case Session::kOwnSmall:
      return {CharactersManager::char_lower_show, ChildSettings::teachSmall, ChildSettings::kTeachSmall};
    case Session::kOwnCapitals:
      return {CharactersManager::char_upper_show, ChildSettings::teachCapitals,
              ChildSettings::kTeachCapitals};
    // Any other number counts as English capitals.
    default:
      return {CharactersManager::char_upper_en, ChildSettings::teachEnglishCapitals,
              ChildSettings::kTeachEnglishCapitals};
  }
}

}  // namespace

void TaughtLetters::Load(int set) {
  set_ = set;
  chosen_ = SplitList(UserDataManager::GetTeachModeData(set), '/');
  setTeachModes();
}

void TaughtLetters::Flip(const std::string& letter) {
  if (std::erase(chosen_, letter) == 0) chosen_.push_back(letter);
  // With A and C chosen this stores "A/C/"; with none left it stores an empty text, not a lone
  // slash.
  UserDataManager::SetTeachModeData(set_, Any() ? Join(chosen_, "/") + "/" : "");
  setTeachModes();
}

const std::vector<std::string>& TaughtLetters::Alphabet() const { return SetNumbered(set_).letters; }

bool TaughtLetters::Has(const std::string& letter) const { return std::ranges::count(chosen_, letter) > 0; }

void TaughtLetters::setTeachModes() const {
  const LetterSet set = SetNumbered(set_);
  set.isTaught = Any();
  set.isStored.Set(Any());
}

}  // namespace tovin
