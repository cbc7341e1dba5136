// Keeps the play language and the letters in step with the interface language.
#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "localisation/gameplay_language.h"
#include "localisation/locale_manager.h"

namespace tovin {
namespace {

class LanguageFollower : public Component {
 private:
  void OnActivate() override {
    LocaleManager::OnLocaleChangedEvent.Add(this, &LanguageFollower::LocaleChanged);
    Session::gameplayLocale = GameplayLanguage::SavedLanguage();
    ShowOwnCapitals();
  }
  void OnDeactivate() override { LocaleManager::OnLocaleChangedEvent.Remove(this); }

  // Another alphabet: the letter-case chooser is offered again.
  void LocaleChanged() {
    ChildSettings::letterCaseAsked = false;
    ChildSettings::kLetterCaseAsked.Set(false);
    ShowOwnCapitals();
  }

  static void ShowOwnCapitals() {
    Session::tracingType =
        Session::gameplayLocale == "EN" ? Session::kEnglishCapitals : Session::kOwnCapitals;
  }
};

}  // namespace

TOVIN_COMPONENT(LanguageFollower);
TOVIN_COMPONENT_FORMERLY(LanguageFollower, Constants);

}  // namespace tovin
