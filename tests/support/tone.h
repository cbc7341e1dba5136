#pragma once

#include <string>

namespace tovin {

// Half a second of a 200 Hz tone that peaks at 0.5, and so joins up with itself: an Opus file's bytes.
const std::string& ToneFile();

}  // namespace tovin
