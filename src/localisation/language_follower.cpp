/*
 * Ties a component to both language events while it is active. The Refresh on activation catches
 * up with changes made while it was inactive and heard nothing.
 */
#include "localisation/language_follower.h"

#include "localisation/gameplay_language.h"
#include "localisation/locale_manager.h"

namespace tovin {

void LanguageFollower::OnActivate() {
  LocaleManager::OnLocaleChangedEvent.Add(this, &LanguageFollower::OnLocaleChanged);
  GameplayLanguage::gameplayLocalization.Add(this, &LanguageFollower::OnGameplayLanguageChanged);
  Refresh();
}

void LanguageFollower::OnDeactivate() {
  LocaleManager::OnLocaleChangedEvent.Remove(this);
  GameplayLanguage::gameplayLocalization.Remove(this);
}

}  // namespace tovin
