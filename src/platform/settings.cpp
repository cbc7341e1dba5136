/*
 * Parses lines of key = value into a DeviceSettings and answers lookups in it. Read hands each
 * line's key and value to the Assign that takes a key, which adds a table row, stores an address
 * or picks the field to set; the overload for that field's type then converts the value. Problems
 * travel back as text, empty for success, and Read turns the first into an exception, leaving in
 * place what earlier lines set. Lookups of a missing name give something empty or null.
 */
#include "platform/settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <stdexcept>

#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "platform/folders.h"

namespace tovin {
namespace {

constexpr std::string_view kAddressPrefix = "address.";
// The maker's tables that the game knows; docs/settings.md gives each one's fields.
constexpr std::array<std::string_view, 5> kTables = {"app", "shop", "toy", "video", "familyVideo"};
constexpr char kFieldSeparator = '|';
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// A line without an equals sign counts as key in full, so without this limit a message could
// repeat a very long line.
constexpr size_t kLongestKeyShown = 60;
// A wider notch would push the home screen's buttons off the window.
constexpr int kWidestNotchShare = 4;

DeviceSettings& current = PerRun<DeviceSettings>();

// Each of these returns what is wrong, or nothing.

std::string_view Assign(bool& setting, std::string_view value) {
  setting = value == "on" || value == "true";
  return setting || value == "off" || value == "false" ? "" : "must be on or off";
}

std::string_view Assign(int& setting, std::string_view value) {
  // Text that is no number and a negative number both end below zero, so one test refuses both; 0
  // passes.
  setting = ParseInt(value).value_or(-1);
  return setting >= 0 ? "" : "must be a number of pixels";
}

std::string_view Assign(std::string& setting, std::string_view value) {
  setting = value;
  return "";
}

std::string_view AddRow(DeviceSettings& settings, std::string_view key, std::string_view value) {
  const size_t dot = key.find('.');
  const std::string_view table = key.substr(0, dot), rowKey = key.substr(dot + 1);
  if (rowKey.empty()) return "has no key after its table's name";
  std::vector<SettingsRow>& rows = settings.tables[std::string(table)];
  // A repeated row is refused, while a repeated plain setting or address replaces the earlier
  // value.
  if (std::ranges::any_of(rows, [&](const SettingsRow& row) { return row.key == rowKey; })) {
    return "is given twice";
  }
  SettingsRow& row = rows.emplace_back(SettingsRow{.key = std::string(rowKey)});
  for (const std::string& field : Split(value, kFieldSeparator)) row.fields.emplace_back(Trim(field));
  // Needs source to be set already, which Read does before its first line. A bare file name has no
  // parent, so the folder is then empty and relative paths stay relative.
  row.folder = std::filesystem::path(settings.source).parent_path().string();
  return "";
}

bool IsTableRow(std::string_view key) {
  const size_t dot = key.find('.');
  // Without the test for a dot, a bare "shop" would pass, as substr up to npos is the whole key.
  // AddRow relies on the dot being there.
  return dot != key.npos && std::ranges::find(kTables, key.substr(0, dot)) != kTables.end();
}

std::string_view Assign(DeviceSettings& settings, std::string_view key, std::string_view value) {
  if (IsTableRow(key)) return AddRow(settings, key, value);
  if (key.starts_with(kAddressPrefix)) {
    return Assign(settings.addresses[std::string(key.substr(kAddressPrefix.size()))], value);
  }
  if (key == "pack_source") return Assign(settings.packSource, value);
  if (key == "installed_packs_delivered") return Assign(settings.installedPacksDelivered, value);
  if (key == "keyboard") return Assign(settings.keyboard, value);
  if (key == "car_display") return Assign(settings.carDisplay, value);
  if (key == "development_mode") return Assign(settings.developmentMode, value);
  if (key == "notch_left") return Assign(settings.notchLeft, value);
  if (key == "notch_right") return Assign(settings.notchRight, value);
  return "is not a setting";
}

}  // namespace

std::string SettingsRow::Field(size_t index) const { return index < fields.size() ? fields[index] : ""; }

std::string SettingsRow::File(size_t index) const {
  const std::filesystem::path path = Field(index);
  // An empty or missing field stays empty instead of naming the folder. With the folder
  // "/opt/game", "a.png" becomes "/opt/game/a.png".
  if (path.empty() || path.is_absolute()) return path.string();
  return (std::filesystem::path(folder) / path).string();
}

DeviceSettings::DeviceSettings() : packSource(InstalledPacksFolder()) {}

const std::vector<SettingsRow>& DeviceSettings::Table(std::string_view name) const {
  // Static, as the result is a reference and must outlive the call.
  static const std::vector<SettingsRow> none;
  const auto table = tables.find(name);
  return table == tables.end() ? none : table->second;
}

const SettingsRow* DeviceSettings::Row(std::string_view table, std::string_view key) const {
  const std::vector<SettingsRow>& rows = Table(table);
  const auto row = std::ranges::find(rows, key, &SettingsRow::key);
  // Points into the table's vector, so adding a row to that table later may leave it dangling.
  return row == rows.end() ? nullptr : &*row;
}

std::string DeviceSettings::Address(std::string_view name) const {
  const auto entry = addresses.find(name);
  return entry == addresses.end() ? "" : entry->second;
}

void DeviceSettings::Read(std::string_view text, std::string_view fileName) {
  source = fileName;
  // Some editors begin a file with one.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int number = 0;
  for (const std::string& untrimmed : Split(text, '\n')) {
    ++number;
    const std::string_view line = Trim(untrimmed);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first equals sign divides: "a = b=c" has the value "b=c".
    const size_t equals = line.find('=');
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view problem = equals == line.npos ? "is not of the form key = value"
                                                         : Assign(*this, key, Trim(line.substr(equals + 1)));
    if (!problem.empty()) {
      // Escaped, so that what the file holds cannot play tricks on the terminal.
      throw std::runtime_error(
          fmt::format("{}:{}: {:?} {}", fileName, number, key.substr(0, kLongestKeyShown), problem));
    }
  }
}

void DeviceSettings::CheckNotches(int windowWidth) const {
  // Rounds down: 1283 pixels allow 320, so a notch of 320 passes and one of 321 throws.
  const int widest = windowWidth / kWidestNotchShare;
  for (const auto& [key, notch] :
       {std::pair("notch_left", notchLeft), std::pair("notch_right", notchRight)}) {
    if (notch <= widest) continue;
    throw std::runtime_error(fmt::format(
        "{}: \"{}\" must be at most a quarter of the window's width, {} pixels", source, key, widest));
  }
}

DeviceSettings& Settings() { return current; }

}  // namespace tovin
