/*
 * Moves the interface language through the offered locales and shows the current one's name. A
 * press reaches Step, which hands a locale to LocaleManager; ShowName listens for the locale
 * change while the component is active.
 */
#include "localisation/widgets/language_stepper.h"

#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "localisation/locale_manager.h"
#include "platform/settings.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

constexpr float kFirstNameDelay = 5;

}  // namespace

namespace {

constexpr DeviceValue<std::string> kWithCreator{
    "isWithCreator", "", "\"true\" where the game is run beside the tool it was made with."};

}  // namespace

TOVIN_COMPONENT(LanguageStepper);

void LanguageStepper::Describe(Schema& schema) {
  schema.Field("languageName", &LanguageStepper::languageName)
      .Handler("OnNextButtonPressed", &LanguageStepper::OnNextButtonPressed)
      .Handler("OnPreviousButtonPressed", &LanguageStepper::OnPreviousButtonPressed);
}

void LanguageStepper::OnCreate() {
  if (!Settings().developmentMode || kWithCreator.Get() == "true") Self().Destroy();
}

void LanguageStepper::OnActivate() {
  LocaleManager::OnLocaleChangedEvent.Add(this, &LanguageStepper::ShowName);
}
// Named at once, so the bar is never blank; and again once the start-up has settled the language.
void LanguageStepper::OnFirstFrame() {
  ShowName();
  CallAfter(kFirstNameDelay, &LanguageStepper::ShowName);
}
void LanguageStepper::OnDeactivate() { LocaleManager::OnLocaleChangedEvent.Remove(this); }

void LanguageStepper::ShowName() {
  if (LocaleManager::InterfaceLocale()) languageName->text = LocaleManager::InterfaceLocale()->languageName;
}

void LanguageStepper::Step(int places) {
  const std::vector<Locale>& locales = LocaleManager::OfferedLocales();
  if (LocaleManager::InterfaceLocale()) {
    // The place is a pointer difference, so the current locale must be an element of this same
    // vector.
    const auto place = LocaleManager::InterfaceLocale() - locales.data();
    // With 5 locales, a step back from place 0 gives (0 - 1 + 5) % 5 = 4; without the added size
    // the remainder would be -1.
    LocaleManager::initLocale(&locales[(place + places + std::ssize(locales)) % std::ssize(locales)]);
  }
  // Raised even when there was no current locale to step from.
  OnStepped();
}

}  // namespace tovin
