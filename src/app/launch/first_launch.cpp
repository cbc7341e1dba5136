#include "app/launch/first_launch.h"

#include <algorithm>

#include "app/keyboard/keyboard_mode.h"
#include "app/keyboard/screen_navigation.h"
#include "app/navigation/input_lock.h"
#include "app/navigation/stack_manager.h"
#include "content/language/foreign_texts.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

using Keyboard = KeyboardNavigationController;

constexpr const char* kLaunchesKey = "CurrentLaunchCountForInitalHelp";
constexpr const char* kShopLaunchesKey = "Shop_CurrentLaunchCountForInitalHelp";
constexpr const char* kStageKey = "AppLaunchCountForHelp";
constexpr const char* kLanguageFlowDoneKey = "IsSystemLanguageDetectFlowShow";

enum Stage { kNotYetRun = 1, kOnboarded, kPackChecked };

constexpr float kLockSeconds = 2.5f;
constexpr float kFirstLockSeconds = 3.5f;
constexpr float kOfferDelay = 0.8f;
constexpr float kHandOverDelay = 0.2f;

int CurrentStage() { return Preferences::GetInt(kStageKey, kNotYetRun); }

void OpenIfPresent(std::string_view folder, std::string_view screen, bool useUICanvas = false) {
  if (StackManager::HasScreen(folder, screen)) {
    StackManager::SpawnUIObjectFromResource(folder, screen, useUICanvas);
  }
}

// Shows the keys that drive the game, until any key is pressed.
class KeyBoardIntialHelp : public Component {
  void OnFirstFrame() override {
    StackManager::Push(Self());
    Keyboard::isKeyBoardHelpShowingOnLaunch = false;
    Keyboard::updateSendNavigationEventsFlag(false);
    SpeakTheDevicesLanguage();
  }
  // Before the first launch's language offer the interface is still English, though the family may not read
  // it: the help speaks the device's language, as the offer after it does.
  void SpeakTheDevicesLanguage() {
    const std::string device = Preferences::GetString("getDeviceSystemLanguage", "EN");
    if (CurrentStage() != kNotYetRun || IntialHelpController::LaunchCountForInitalHelp != 1 || device == "EN")
      return;
    for (const Ref<Text>& text : Self().GetAllInChildren<Text>()) {
      if (!text->id.empty()) ShowTextIn(device, *text, text->id);
    }
  }
  // Late, so that the back key has had its turn and does not go on to act on the home screen.
  void OnLateFrame() override {
    if (Input::AnyKeyDown() && StackManager::GetPeekScreenName() == Self().name) StackManager::back();
  }
  void OnDeactivate() override {
    if (IntialHelpController::Instance) IntialHelpController::Greet();
  }
};
TOVIN_COMPONENT(KeyBoardIntialHelp);

// Hides its object, a hint on the home screen, as soon as another screen takes over.
class DisableButtonChangeScreen : public Component {
  void OnActivate() override {
    StackManager::OnScreenStatusUpdatedEvent.Add(this, &DisableButtonChangeScreen::OnNewTop);
  }
  void OnDeactivate() override { StackManager::OnScreenStatusUpdatedEvent.Remove(this); }
  void OnNewTop(bool, const std::string& top) {
    if (Contains(top, "MainScreen") || Contains(top, "GrownUPScreen") || Contains(top, "Dropdown List")) {
      IntialHelpController::isMainScreenHandShow = true;
    } else {
      Self().SetActive(false);
    }
  }
};
TOVIN_COMPONENT(DisableButtonChangeScreen);

}  // namespace

TOVIN_COMPONENT(IntialHelpController);

IntialHelpController::Hooks& IntialHelpController::hooks = PerRun<Hooks>();

int IntialHelpController::EarlierLaunches() { return Preferences::GetInt(kLaunchesKey); }

void IntialHelpController::SkipFirstLaunches() {
  Preferences::SetInt(kLaunchesKey, std::max(EarlierLaunches(), 2));
  Preferences::SetInt(kStageKey, kPackChecked);
}

void IntialHelpController::OnCreate() {
  if (!Instance) Instance = this;
}

void IntialHelpController::OnFirstFrame() {
  LaunchCountForInitalHelp = EarlierLaunches() + 1;
  Preferences::SetInt(kLaunchesKey, LaunchCountForInitalHelp);
  Preferences::SetInt(kShopLaunchesKey, Preferences::GetInt(kShopLaunchesKey) + 1);
  if (Keyboard::isKeyBoardNavigation && Keyboard::isKeyBoardHelpShowingOnLaunch)
    return CallKeyboardIntialHelp();
  Greet();
}

void IntialHelpController::CallKeyboardIntialHelp() {
  StackManager::SpawnUIObjectFromResource("UIPrefeb", "KeyBoardIntialHelp");
}

void IntialHelpController::Greet() {
  if (Preferences::GetInt("NewLanguagesAdded", 1) == 0) OpenIfPresent("UIScreens", "InitialLanguageHelp");
  InitialHelp();
}

void IntialHelpController::InitialHelp() {
  const int stage = CurrentStage();
  Log("InitialHelp Logs{} | {}", stage, LaunchCountForInitalHelp);
  if (stage == kNotYetRun && LaunchCountForInitalHelp == 1) {
    isCalledAnyAnimation = true;
    Instance->Start(&IntialHelpController::SystemLanguageDetectFlow);
  } else if (stage == kOnboarded && LaunchCountForInitalHelp == 2) {
    Preferences::SetInt(kStageKey, kPackChecked);
    if (hooks.isLanguagePackReady()) OpenIfPresent("UIScreens", "PreferedLangugaeDownloadedPopup");
  } else {
    MainScreenNavigation::MainMenuSelectFirstSelectable();
  }

  const bool longer = isCalledAnyAnimation && !Keyboard::isKeyBoardNavigation;
  gameInputController::DisableInputForDelay(longer ? kFirstLockSeconds : kLockSeconds);
  if (isCalledAnyAnimation) return;
  hooks.startCharacterIntro();
  hooks.offerSettingsHand();
}

Routine IntialHelpController::SystemLanguageDetectFlow() {
  const bool online = hooks.isInternetAvailable();
  co_await Seconds(kOfferDelay);
  const bool english = Preferences::GetString("getDeviceSystemLanguage", "EN") == "EN";
  const char* offer = english ? "LanguageChangePopup" : "InitialLanguageSelect";
  if (online && hooks.isCountryServed() && StackManager::HasScreen("UIScreens", offer)) {
    StackManager::SpawnUIObjectFromResource("UIScreens", offer, english);
  } else {
    InvokeInvokeSpawnChangeLanguageInitialHelp();
  }
}

void IntialHelpController::InvokeInvokeSpawnChangeLanguageInitialHelp() {
  Log("AppLaunchCountForHelp from invoke : {}", CurrentStage());
  if (CurrentStage() != kNotYetRun) return;
  Preferences::SetInt(kStageKey, kOnboarded);
  if (StackManager::GetPeekScreenName() == "CommonPopup") StackManager::close();
  if (StackManager::GetPeekScreenName() == "MainScreen")
    OpenIfPresent("UIPrefeb", "OnBoardingHelpPopup", true);
}

void IntialHelpController::SetPrefsForSelectLanguageFlow() {
  if (LaunchCountForInitalHelp != 1 || Preferences::GetInt(kLanguageFlowDoneKey) != 0) return;
  Preferences::SetInt(kLanguageFlowDoneKey, 1);
  Instance->CallAfter(kHandOverDelay, InvokeInvokeSpawnChangeLanguageInitialHelp);
}

}  // namespace tovin
