/*
 * Hands the text of TOVIN_VERSION to the rest of the program.
 */
#include "platform/version.h"

namespace tovin {

std::string_view AppVersion() { return TOVIN_VERSION; }

}  // namespace tovin
