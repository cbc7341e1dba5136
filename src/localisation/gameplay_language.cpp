#include "localisation/gameplay_language.h"

#include "app/settings/constants.h"
#include "engine/scene/schema.h"
#include "localisation/letters/characters_manager.h"
#include "localisation/locale_manager.h"
#include "platform/preferences.h"

namespace tovin {

TOVIN_COMPONENT(GameplayLanguageContoller);

std::string GameplayLanguageContoller::SavedLanguage() {
  return LocaleManager::LettersOf(Preferences::GetString("gameplayLocale", "EN"));
}

void GameplayLanguageContoller::OnActivate() {
  Constants::gameplayLocale = SavedLanguage();
  gameplayLocalizationtrigger();
}

void GameplayLanguageContoller::gameplayLocalizationtrigger() {
  gameplayLocalization();
  CharactersManager::FillFunModeList();
}

}  // namespace tovin
