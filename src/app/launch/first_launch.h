#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

// Counts the launches and decides what greets the player over the home screen: a language offer and the
// onboarding the first time, the friends' introduction later. It is also what first opens the input lock.
class FirstLaunch : public Component {
 public:
  // What later rooms tell or do; each fills in its own when it is wired.
  struct Hooks {
    std::function<bool()> isInternetAvailable = [] { return false; };
    // Whether a language on offer has the device's country among its regions.
    std::function<bool()> isCountryServed = [] { return false; };
    std::function<bool()> isLanguagePackReady = [] { return false; };
    std::function<void()> startCharacterIntro = [] {};
    std::function<void()> offerSettingsHand = [] {};
  };

  // How far the help of the first launches has come, as stored.
  enum Stage { kNotYetRun = 1, kOnboarded, kPackChecked };

  static Hooks& hooks;
  static inline Ref<FirstLaunch> Instance;
  // 1 on the first launch; 0 until the main scene's first frame.
  static inline int& LaunchCount = PerRun(0);
  // The language offer was started in this run.
  static bool OfferedLanguageThisRun() { return offeredLanguage; }

  static int EarlierLaunches();
  // The installation's very first launch, before its onboarding.
  static bool IsVeryFirst();
  // Stores that the first launches, with all their help, are over.
  static void SkipFirstLaunches();

  static void InitialHelp();
  // The onboarding step; it runs only once in the life of an installation.
  static void OfferOnboarding();
  // The language screens call this when they are done.
  static void SetPrefsForSelectLanguageFlow();
  static void ShowKeyboardHelp();
  // What the keyboard help holds back until it closes.
  static void Greet();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  Routine SystemLanguageDetectFlow();

  static inline bool& offeredLanguage = PerRun(false);
};

inline constexpr DeviceValue<int> kFirstLaunchesStage{"AppLaunchCountForHelp", FirstLaunch::kNotYetRun,
                                                      "How far the first launches' help has come: 1 before "
                                                      "it, 2 after the onboarding, 3 after the pack check."};

}  // namespace tovin
