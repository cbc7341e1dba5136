#include "platform/settings.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "platform/folders.h"

namespace tovin {
namespace {

constexpr std::string_view kAddressPrefix = "address.";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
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
  setting = ParseInt(value).value_or(-1);
  return setting >= 0 ? "" : "must be a number of pixels";
}

std::string_view Assign(std::string& setting, std::string_view value) {
  setting = value;
  return "";
}

std::string_view Assign(DeviceSettings& settings, std::string_view key, std::string_view value) {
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

DeviceSettings::DeviceSettings() : packSource(InstalledPacksFolder()) {}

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
