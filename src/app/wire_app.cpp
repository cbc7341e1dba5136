#include "app/wire_app.h"

#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"

namespace tovin {

void WireApp() {
  ScreenRules::For("AlertForDataWipeout").back = [](Object&) {
    StackManager::PopAndDestroy();
    Constants::isBackToMain = true;
  };
}

}  // namespace tovin
