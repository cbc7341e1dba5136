/*
 * Holds the parts of the app-wide state that need time, storage or the screen class. While active,
 * the component listens for language changes and resets the letter choice to the capitals that
 * suit the play language. The sticker and popup checks compare a stored moment with the wall
 * clock, and StickerManage also leaves its answer in IsStickerReloaded for others to read.
 */
#include "app/settings/constants.h"

#include <algorithm>
#include <cstdlib>

#include "app/common/local_time.h"
#include "app/display/resolution_detector.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "localisation/gameplay_language.h"
#include "localisation/locale_manager.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr const char* kStickerPeriodKey = "currentTime";

}  // namespace

TOVIN_COMPONENT(Constants);

// Another alphabet: the letter-case chooser is offered again.
void Constants::localeChange() {
  // Both the running flag and the stored one are cleared; otherwise the next load of the child
  // would bring the old answer back.
  IsLetterCasePopupShown = false;
  UserDataManager::SetPrefsValueBool("IsLetterCasePopupShown", false);
  setIntital();
}

// Undoes the registration made in OnActivate, so that the event does not call a component that is
// no longer active.
void Constants::OnDeactivate() { LocaleManager::OnLocaleChangedEvent.Remove(this); }

void Constants::OnActivate() {
  LocaleManager::OnLocaleChangedEvent.Add(this, &Constants::localeChange);
  // The play language must be read first, because setIntital picks the letter type from it.
  gameplayLocale = GameplayLanguage::SavedLanguage();
  setIntital();
}

void Constants::setIntital() {
  TracingTypeSelection = gameplayLocale == "EN" ? kEnglishCapitals : kOwnCapitals;
}

float Constants::TovinScale() {
  switch (ResolutionDetector::screenType) {
    case ScreenType::NearSquare:
    case ScreenType::ExtraTall: return 0.16f;
    case ScreenType::Tall: return 0.18f;
    case ScreenType::NormalTall: return 0.2f;
    default: return 0.22f;
  }
}

Vec2 Constants::TovinPos() {
  constexpr float kY = -206;
  // Uses the settings screen's class, not the one TovinScale reads, so size and place can follow
  // different classes.
  switch (ResolutionDetector::screenTypeSettingScreen) {
    case ScreenType::Tall: return {95, kY};
    case ScreenType::Wide: return {152, kY};
    case ScreenType::NormalTall: return {128, kY};
    default: return {146, kY};
  }
}

std::string Constants::worksheetPinterestURL() { return Settings().Address("worksheetBoard"); }
std::string Constants::worksheetSiteURL() { return Settings().Address("worksheets"); }
std::string Constants::coloringPageSiteURL() { return Settings().Address("coloringPages"); }

bool Constants::WoodenToyButtonVisibility() {
  Preferences::SetInt("OpenDirectToySection", 0);
  return false;
}

bool Constants::GetRandomBoolean() { return Random::Range(0, 10) % 2 == 0; }

bool Constants::isValid(std::string_view text) {
  const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  // Empty text is refused explicitly, since all_of is true for an empty range. Spaces, digits and
  // accented letters fail too.
  return !text.empty() && std::ranges::all_of(text, isLetter);
}

bool Constants::ISRunningLowMemory(float requiredMegabytes) {
  constexpr int64_t kBytesPerMegabyte = 1024 * 1024;
  // Whole megabytes, rounded down: 499.9 free counts as 499 and is too little for a need of 500.
  const int64_t megabytes = Device::Current().FreeBytes() / kBytesPerMegabyte;
  Log("External path|{}|::availableBytesInMB:|{} | {}", DataPath(), megabytes, requiredMegabytes);
  return static_cast<float>(megabytes) < requiredMegabytes;
}

void Constants::RestartStickerPeriod() {
  Preferences::SetString(kStickerPeriodKey, std::to_string(ToDateValue(Clock::WallTime())));
}

void Constants::StickerManage() {
  const int64_t began = std::strtoll(Preferences::GetString(kStickerPeriodKey, "0").c_str(), nullptr, 10);
  // The period is 24 * 3600 = 86400 seconds, and exactly that much already counts as over.
  // Restarting it means that a second call right afterwards sets the flag back to false.
  IsStickerReloaded = Clock::WallTime() - FromDateValue(began) >= ReloadStickerHours * kSecondsPerHour;
  if (IsStickerReloaded) RestartStickerPeriod();
}

bool Constants::Is5daysForNativePopup() {
  const double now = Clock::WallTime();
  // A missing or unreadable date counts as now, which gives 0 seconds elapsed and so no popup; 120
  // hours, or 432000 seconds, are needed.
  const double opened = ParseLocalTime(Preferences::GetString("AppLastOpenedDate")).value_or(now);
  return now - opened >= NativePopupHours * kSecondsPerHour;
}

}  // namespace tovin
