#pragma once

#include <string_view>

namespace tovin {

// Such as "1.2.0".
std::string_view AppVersion();

}  // namespace tovin
