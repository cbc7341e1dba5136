#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tovin {

// A row of one of the maker's tables in the settings file: `<table>.<key> = field | field | ...`.
struct SettingsRow {
  std::string key;
  std::vector<std::string> fields;

  // Empty past the last field.
  std::string Field(size_t index) const;
  // The file named by that field, relative to the settings file's folder unless absolute.
  std::string File(size_t index) const;
  std::string folder;  // The settings file's.
};

// What a publisher or the device decides, as opposed to what a family chooses in the game. It comes from the
// settings file, lines of `key = value` that docs/settings.md describes.
struct DeviceSettings {
  std::map<std::string, std::string, std::less<>> addresses;  // From the keys "address.<name>".
  // The maker's product tables, each in the order of the file. None unless set: nothing is made up.
  std::map<std::string, std::vector<SettingsRow>, std::less<>> tables;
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
  // Empty unless set.
  const std::vector<SettingsRow>& Table(std::string_view name) const;
  // Its row of that key, or none.
  const SettingsRow* Row(std::string_view table, std::string_view key) const;
  // Throws std::runtime_error, naming the file and the line, at the first thing it does not understand.
  void Read(std::string_view text, std::string_view fileName);
  // Throws std::runtime_error, naming the setting, if a notch is too wide for a window of that many pixels.
  void CheckNotches(int windowWidth) const;
};

// Those of this run. A test may change them.
DeviceSettings& Settings();

}  // namespace tovin
