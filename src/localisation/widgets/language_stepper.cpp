#include "localisation/widgets/language_stepper.h"

#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "platform/preferences.h"
#include "platform/settings.h"

namespace tovin {
namespace {

constexpr float kFirstNameDelay = 5;

}  // namespace

TOVIN_COMPONENT(LanguageChangeHandler);

void LanguageChangeHandler::Describe(Schema& schema) {
  schema.Field("languageName", &LanguageChangeHandler::languageName)
      .Handler("OnNextButtonPressed", &LanguageChangeHandler::OnNextButtonPressed)
      .Handler("OnPreviousButtonPressed", &LanguageChangeHandler::OnPreviousButtonPressed);
}

void LanguageChangeHandler::OnCreate() {
  if (!Settings().developmentMode || Preferences::GetString("isWithCreator") == "true") Self().Destroy();
}

void LanguageChangeHandler::OnActivate() {
  LocaleManager::OnLocaleChangedEvent.Add(this, &LanguageChangeHandler::ShowName);
}
// Named at once, so the bar is never blank; and again once the start-up has settled the language.
void LanguageChangeHandler::OnFirstFrame() {
  ShowName();
  CallAfter(kFirstNameDelay, &LanguageChangeHandler::ShowName);
}
void LanguageChangeHandler::OnDeactivate() { LocaleManager::OnLocaleChangedEvent.Remove(this); }

void LanguageChangeHandler::ShowName() {
  if (LocaleManager::currentLocale) languageName->text = LocaleManager::currentLocale->languageName;
}

void LanguageChangeHandler::Step(int places) {
  const std::vector<Locale>& locales = LocaleManager::locales;
  if (LocaleManager::currentLocale) {
    const auto place = LocaleManager::currentLocale - locales.data();
    LocaleManager::initLocale(&locales[(place + places + std::ssize(locales)) % std::ssize(locales)]);
  }
  OnStepped();
}

}  // namespace tovin
