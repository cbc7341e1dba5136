/*
 * Offers the share sheet wherever the settings do not report a car's display.
 */
#include "app/sharing/native_share.h"

#include "platform/settings.h"

namespace tovin {

bool NativeShare::IsAvailable() { return !Settings().carDisplay; }

}  // namespace tovin
