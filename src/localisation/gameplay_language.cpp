#include "localisation/gameplay_language.h"

#include "app/settings/constants.h"
#include "engine/scene/schema.h"
#include "localisation/letters/characters_manager.h"
#include "platform/preferences.h"

namespace tovin {

TOVIN_COMPONENT(GameplayLanguageContoller);

void GameplayLanguageContoller::OnActivate() {
  Constants::gameplayLocale = Preferences::GetString("gameplayLocale", "EN");
  gameplayLocalizationtrigger();
}

void GameplayLanguageContoller::gameplayLocalizationtrigger() {
  gameplayLocalization();
  CharactersManager::FillFunModeList();
}

}  // namespace tovin
