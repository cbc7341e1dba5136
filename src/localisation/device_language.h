#pragma once

#include <string>

namespace tovin {

struct DeviceLocale;

// The game's code for the device's language, whether or not it is offered; "EN" for one it does not know.
std::string LanguageCodeOf(const DeviceLocale& device);

}  // namespace tovin
