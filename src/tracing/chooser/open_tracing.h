#pragma once

#include <string>

#include "app/settings/session.h"

namespace tovin {

// Puts the screen of Session::tracingDesignType, with that letter, in place of the top screen. If the
// screen is not to be had, logs that and changes nothing.
bool OpenTracing(const std::string& loadName);

}  // namespace tovin
