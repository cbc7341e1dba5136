// Facts about the machine that the game runs on, and the few things that the game can ask of it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

// The user's language and country, as a locale name such as "pt_BR.UTF-8" gives them.
struct DeviceLocale {
  std::string language = "en";  // ISO 639, in lower case.
  std::string country;          // ISO 3166, in upper case; empty if the locale names none.

  static DeviceLocale Parse(std::string_view name);
  // From LC_ALL, LC_MESSAGES or LANG.
  static DeviceLocale OfEnvironment();
  // In English and as one word: "French", "ChineseSimplified" ("Chinese" without a country); "Unknown" if it
  // has no name.
  std::string LanguageName() const;
};

class Device {
 public:
  DeviceLocale locale;
  std::string launchLink;  // What the game was opened with, if anything.
  // No window, and no person: links, sharing and printing are to be recorded, never run.
  bool simulated = true;
  // What a simulated device was asked to do in the outside world, oldest first.
  std::vector<std::string> outwardRequests;
  std::optional<std::int64_t> pretendedFreeBytes;
  float timeScale = 1;                           // Game seconds that the window plays in a real one.
  bool keepAwake = false;                        // The screen saver is held off, as while a video plays.
  std::function<void(int milliseconds)> rumble;  // Set by the window.

  // The one of this run. A test may change it.
  static Device& Current();

  // Room left for the data folder; 0 if that cannot be told.
  std::int64_t FreeBytes() const;
  // Holds "Keyboard" only when the option or the setting asks for keyboard mode: every desktop has one.
  std::vector<std::string> InputDeviceNames() const;
  // Rumbles a game controller if there is one. 0 stops it.
  void Vibrate(int milliseconds) const;

  // The game ends after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

}  // namespace tovin
