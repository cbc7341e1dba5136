/*
 * Makes going back from the TabClickManager screen run the same handler as its close button.
 */
#include "grownup/older/wire_older.h"

#include "app/navigation/screen_rules.h"
#include "engine/scene/object.h"
#include "grownup/older/tab_click_manager.h"

namespace tovin {

void WireOlderScreens() {
  ScreenRules::For(TabClickManager::kName).back = [](Object& screen) {
    screen.Get<TabClickManager>()->OnCloseBtnClicked();
  };
}

}  // namespace tovin
