/*
 * Adds an input lock and a wait to showing the curtain, both lasting kSeconds.
 */
#include "app/navigation/curtain.h"

#include "app/navigation/input_lock.h"

namespace tovin {

void Curtain::Lower() {
  Show();
  InputLock::DisableInputForDelay(kSeconds);
}

Routine Curtain::WaitUntilClosed() {
  Lower();
  co_await Seconds(kSeconds);
}

}  // namespace tovin
