#include "grownup/wire_grownup.h"

#include "app/navigation/gate.h"
#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "grownup/gate/gate_screen.h"
#include "grownup/home/wire_home_tab.h"
#include "grownup/older/wire_older.h"
#include "grownup/panel/panel.h"
#include "grownup/stacking.h"

namespace tovin {

void WireGrownUp() {
  WireOlderScreens();
  ScreenRules& gate = ScreenRules::For(Gate::kName);
  gate.close = GrownUpScreen::Leave;
  gate.back = [](Object& screen) {
    Constants::isBackToMain = true;
    GrownUpScreen::Leave(screen);
  };
  ScreenRules::For(GrownUpScreenForuserSelect::kName).back = GiveWayToHomeScreen;
  ScreenRules::For(Setting_Panel_New::kName).back = [](Object& panel) {
    panel.Get<Setting_Panel_New>()->DeviceBackCall();
  };

  using enum Gate::Request;
  for (const auto request : {SettingScreen, MoreApps, WhyItsFree, ShopScreen, Home, TovinFriends}) {
    Gate::ActionFor(request).perform = Setting_Panel_New::Open;
  }
  Gate::ActionFor(SelectLangugage).perform = [] {
    StackManager::SpawnUIObjectFromResource("UIScreens", "LanguageChangePopup", true);
  };

  Setting_Panel_New::tabs[Setting_Panel_New::ScreenList::Settings] = {.buttonName = "Btn_Settings",
                                                                      .titleId = "title_settings",
                                                                      .icon = "icons/gear",
                                                                      .page = "Grownup/SettingContent",
                                                                      .ringColour = {0.88f, 0.73f, 1}};
  WireHomeTab();
}

}  // namespace tovin
