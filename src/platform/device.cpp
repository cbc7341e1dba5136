/*
 * Reads the user's locale from the environment and answers questions about the machine from the
 * system, the settings and the fields of the one Device of the run. Values set on that Device,
 * such as pretendedFreeBytes, go before what the system says.
 */
#include "platform/device.h"

#include <sys/statvfs.h>
#include <unicode/uloc.h>

#include <cstdlib>
#include <iterator>

#include "engine/core/run.h"
#include "engine/core/strings.h"
#include "platform/folders.h"
#include "platform/settings.h"

namespace tovin {
namespace {

Device& current = PerRun<Device>();

}  // namespace

DeviceLocale DeviceLocale::Parse(std::string_view name) {
  // Cuts off the encoding and the variant: "de_DE.UTF-8@euro" becomes "de_DE".
  name = name.substr(0, name.find_first_of(".@"));
  if (name.empty() || name == "C" || name == "POSIX") return {};
  const size_t gap = name.find_first_of("_-");
  // Without a gap substr takes the whole name, so "fr" gives the language "fr" and no country.
  return {.language = ToLower(name.substr(0, gap)),
          .country = gap == name.npos ? "" : ToUpper(name.substr(gap + 1))};
}

DeviceLocale DeviceLocale::OfEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* name = std::getenv(variable);
    // A variable that is set but empty is passed over. One that says "C" ends the search and gives
    // the default, English.
    if (name && *name) return Parse(name);
  }
  return {};
}

std::string DeviceLocale::LanguageName() const {
  if (language == "zh") {
    if (country.empty()) return "Chinese";  // Without a country, the script is not known.
    return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "ChineseSimplified";
  }
  char16_t name[64];
  UErrorCode status = U_ZERO_ERROR;
  const int length = uloc_getDisplayLanguage(language.c_str(), "en", name, std::size(name), &status);
  // With this warning ICU has found no name and has handed the code itself back.
  if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING) return "Unknown";
  return Replace(ToUtf8(std::u32string(name, name + length)), " ", "");
}

Device& Device::Current() { return current; }

std::int64_t Device::FreeBytes() const {
  if (pretendedFreeBytes) return *pretendedFreeBytes;
  struct statvfs disk;
  // Counts the blocks open to ordinary users: 1000 of 4096 bytes give 4096000. After a failure the
  // 0 makes a pack fetch stop with NoStorage at its first bytes.
  return statvfs(DataPath().c_str(), &disk) == 0 ? disk.f_bavail * disk.f_frsize : 0;
}

std::vector<std::string> Device::InputDeviceNames() const {
  if (Settings().keyboard) return {"Keyboard", "Mouse"};
  return {"Touchscreen"};
}

void Device::Vibrate(int milliseconds) const {
  if (rumble) rumble(milliseconds);
}

}  // namespace tovin
