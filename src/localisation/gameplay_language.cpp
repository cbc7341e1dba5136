/*
 * Restores the stored gameplay language when the component becomes active, with "EN" if none was
 * stored. The code reaches Session before the event goes out, because the listeners read it there.
 */
#include "localisation/gameplay_language.h"

#include "app/settings/session.h"
#include "engine/scene/schema.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "platform/preferences.h"

namespace tovin {

TOVIN_COMPONENT(GameplayLanguage);

std::string GameplayLanguage::SavedLanguage() {
  return LocaleManager::LettersOf(Preferences::GetString("gameplayLocale", "EN"));
}

void GameplayLanguage::OnActivate() {
  Session::gameplayLocale = SavedLanguage();
  gameplayLocalizationtrigger();
}

void GameplayLanguage::gameplayLocalizationtrigger() {
  gameplayLocalization();
  CharactersManager::FillFunModeList();
}

}  // namespace tovin
