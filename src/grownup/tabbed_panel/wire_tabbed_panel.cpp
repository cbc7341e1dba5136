/*
 * Routes the back key on the "SettingTabs" screen to the panel's own close method, looking the
 * component up at each press.
 */
#include "grownup/tabbed_panel/wire_tabbed_panel.h"

#include "app/navigation/screen_rules.h"
#include "engine/scene/object.h"
#include "grownup/tabbed_panel/tabbed_panel.h"

namespace tovin {

void WireTabbedPanel() {
  ScreenRules::For(TabbedPanel::kName).back = [](Object& screen) {
    screen.Get<TabbedPanel>()->OnCloseBtnClicked();
  };
}

}  // namespace tovin
