#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tovin {

// What a publisher or the device decides, as opposed to what a family chooses in the game. It comes from the
// settings file, lines of `key = value` that docs/settings.md describes.
struct DeviceSettings {
  std::map<std::string, std::string, std::less<>> addresses;  // From the keys "address.<name>".
  std::string packSource;  // A folder, or a file:// or https:// address. Empty means none.
  bool installedPacksDelivered = true;
  bool keyboard = false;
  bool carDisplay = false;
  bool developmentMode = false;
  int notchLeft = 0;  // Pixels of the screen's edge that the notch hides.
  int notchRight = 0;
  std::string source;  // The file that they were read from.

  // The pack source starts as the folder of packs installed with the game.
  DeviceSettings();

  // Empty unless set.
  std::string Address(std::string_view name) const;
  // Throws std::runtime_error, naming the file and the line, at the first thing it does not understand.
  void Read(std::string_view text, std::string_view fileName);
  // Throws std::runtime_error, naming the setting, if a notch is too wide for a window of that many pixels.
  void CheckNotches(int windowWidth) const;
};

// Those of this run. A test may change them.
DeviceSettings& Settings();

}  // namespace tovin
