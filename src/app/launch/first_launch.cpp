/*
 * Counts this start of the game and picks the help that fits it from two stored numbers, the
 * launch count and the stage of the first launches' help. The first frame of the main scene raises
 * the count, then either shows the keyboard help, which calls Greet when it closes, or calls Greet
 * at once. Greet leads to InitialHelp, which offers a language, checks the language pack or just
 * selects the home screen's first control. The stage only moves forward, and is stored before the
 * popup it stands for is opened, so a step is not repeated.
 */
#include "app/launch/first_launch.h"

#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "content/stored_values.h"
#include "engine/scene/schema.h"
#include "localisation/stored_values.h"

namespace tovin {
namespace {

using Keyboard = KeyboardMode;

// Stored under these spellings by earlier versions.
constexpr DeviceValue<int> kEarlierLaunches{"CurrentLaunchCountForInitalHelp", 0,
                                            "How many times the game was started before this run."};
constexpr DeviceValue<int> kShopLaunches{"Shop_CurrentLaunchCountForInitalHelp", 0,
                                         "How many times the game was started, kept for the shop."};
constexpr DeviceValue<int> kLanguageFlowDone{"IsSystemLanguageDetectFlowShow", 0,
                                             "1 once the first launch's language screens have handed over."};

// The keyboard help's template, spelt as its screen has always been named.
constexpr const char* kKeyboardHelpScreen = "KeyBoardIntialHelp";

constexpr float kLockSeconds = 2.5f;
constexpr float kFirstLockSeconds = 3.5f;
constexpr float kOfferDelay = 0.8f;
constexpr float kHandOverDelay = 0.2f;

int CurrentStage() { return kFirstLaunchesStage.Get(); }

// A screen that is not there is passed over in silence, and the caller goes on.
void OpenIfPresent(std::string_view folder, std::string_view screen, bool useUICanvas = false) {
  if (StackManager::HasScreen(folder, screen)) {
    StackManager::SpawnUIObjectFromResource(folder, screen, useUICanvas);
  }
}

// Hides its object, a hint on the home screen, as soon as another screen takes over.
class HomeOnlyHint : public Component {
  void OnActivate() override { StackManager::OnScreenStatusUpdatedEvent.Add(this, &HomeOnlyHint::OnNewTop); }
  void OnDeactivate() override { StackManager::OnScreenStatusUpdatedEvent.Remove(this); }
  void OnNewTop(bool, const std::string& top) {
    // Matches parts of names, so a longer name that contains one of these also keeps the hint.
    if (!Contains(top, "MainScreen") && !Contains(top, "GrownUPScreen") && !Contains(top, "Dropdown List")) {
      Self().SetActive(false);
    }
  }
};
// The home hint is the first launches' hand, so it lives beside them.
TOVIN_COMPONENT(HomeOnlyHint);

}  // namespace

TOVIN_COMPONENT(FirstLaunch);

FirstLaunch::Hooks& FirstLaunch::hooks = PerRun<Hooks>();

// Needs both: the count is 0 before the first frame and stays 1 for the whole first run, while the
// stage moves on within that run.
bool FirstLaunch::IsVeryFirst() { return CurrentStage() == kNotYetRun && LaunchCount == 1; }

// Leaves out the current run only until OnFirstFrame has stored the new count; the loading screen
// reads it before that.
int FirstLaunch::EarlierLaunches() { return kEarlierLaunches.Get(); }

void FirstLaunch::SkipFirstLaunches() {
  // With 2 stored, the next launch is at least the third and misses the second launch's pack
  // check. A higher count, say 7, is kept.
  kEarlierLaunches.Set(std::max(EarlierLaunches(), 2));
  kFirstLaunchesStage.Set(kPackChecked);
}

void FirstLaunch::OnCreate() {
  if (!Instance) Instance = this;
}

void FirstLaunch::OnFirstFrame() {
  // Must be set before any help opens, since IsVeryFirst reads it, also from within the keyboard
  // help.
  LaunchCount = EarlierLaunches() + 1;
  kEarlierLaunches.Set(LaunchCount);
  kShopLaunches.Set(kShopLaunches.Get() + 1);
  if (Keyboard::IsOn() && Keyboard::isKeyBoardHelpShowingOnLaunch) return ShowKeyboardHelp();
  Greet();
}

void FirstLaunch::ShowKeyboardHelp() {
  StackManager::SpawnUIObjectFromResource("UIPrefab", kKeyboardHelpScreen);
}

void FirstLaunch::Greet() {
  if (kNewLanguagesHelpSeen.Get() == 0) OpenIfPresent("UIScreens", "InitialLanguageHelp");
  InitialHelp();
}

void FirstLaunch::InitialHelp() {
  const int stage = CurrentStage();
  Log("InitialHelp Logs{} | {}", stage, LaunchCount);
  if (IsVeryFirst()) {
    // Stays set for the rest of the run, even if the flow finds no language to offer and goes
    // straight to the onboarding.
    offeredLanguage = true;
    Instance->Start(&FirstLaunch::SystemLanguageDetectFlow);
  } else if (stage == kOnboarded && LaunchCount == 2) {
    // Stored before the pack is looked at, so the check happens once, whether or not the pack is
    // ready.
    kFirstLaunchesStage.Set(kPackChecked);
    if (hooks.isLanguagePackReady()) OpenIfPresent("UIScreens", "PreferedLangugaeDownloadedPopup");
  } else {
    HomeScreenNavigation::MainMenuSelectFirstSelectable();
  }

  const bool longer = offeredLanguage && !Keyboard::IsOn();
  InputLock::DisableInputForDelay(longer ? kFirstLockSeconds : kLockSeconds);
  if (offeredLanguage) return;
  hooks.startCharacterIntro();
  hooks.offerSettingsHand();
}

Routine FirstLaunch::SystemLanguageDetectFlow() {
  // Asked before the wait, so the answer used below is 0.8 s old.
  const bool online = hooks.isInternetAvailable();
  co_await Seconds(kOfferDelay);
  const bool english = kDeviceLanguage.Get() == "EN";
  const char* offer = english ? "LanguageChangePopup" : "InitialLanguageSelect";
  if (online && hooks.isCountryServed() && StackManager::HasScreen("UIScreens", offer)) {
    // From here the onboarding waits for the language screen to call
    // SetPrefsForSelectLanguageFlow; the other branch offers it directly.
    StackManager::SpawnUIObjectFromResource("UIScreens", offer, english);
  } else {
    OfferOnboarding();
  }
}

void FirstLaunch::OfferOnboarding() {
  Log("AppLaunchCountForHelp from invoke : {}", CurrentStage());
  if (CurrentStage() != kNotYetRun) return;
  kFirstLaunchesStage.Set(kOnboarded);
  // Has to go first, or the check for the home screen below would see this popup on top.
  if (StackManager::GetPeekScreenName() == "CommonPopup") StackManager::close();
  if (StackManager::GetPeekScreenName() == "MainScreen")
    OpenIfPresent("UIPrefab", "OnBoardingHelpPopup", true);
}

void FirstLaunch::SetPrefsForSelectLanguageFlow() {
  // The stored flag lets a second call in the first run pass without scheduling the onboarding
  // again.
  if (LaunchCount != 1 || kLanguageFlowDone.Get() != 0) return;
  kLanguageFlowDone.Set(1);
  Instance->CallAfter(kHandOverDelay, OfferOnboarding);
}

}  // namespace tovin
