/*
 * Sets the back rule of the wipeout alert: the alert leaves the stack before the session is
 * flagged as back to main.
 */
#include "app/wire_app.h"

#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"

namespace tovin {

void WireApp() {
  ScreenRules::For("AlertForDataWipeout").back = [](Object&) {
    StackManager::PopAndDestroy();
    Session::isBackToMain = true;
  };
}

}  // namespace tovin
