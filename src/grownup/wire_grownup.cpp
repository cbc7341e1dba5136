/*
 * Installs callbacks that run later: how the gates and the panel close or answer the back key,
 * through ScreenRules, and what the gate requests listed here perform, through Gate::ActionFor.
 * Six requests share one action, GrownupPanel::Open, while SelectLanguage spawns its own popup.
 */
#include "grownup/wire_grownup.h"

#include "app/navigation/gate.h"
#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "grownup/gate/gate_screen.h"
#include "grownup/home/wire_home_tab.h"
#include "grownup/panel/grownup_panel.h"
#include "grownup/stacking.h"
#include "grownup/tabbed_panel/wire_tabbed_panel.h"

namespace tovin {

void WireGrownUp() {
  WireTabbedPanel();
  ScreenRules& gate = ScreenRules::For(Gate::kName);
  gate.close = GrownupGate::Leave;
  gate.back = [](Object& screen) {
    // The flag is set before Leave, so whatever leaving runs already finds it true. The gate's
    // plain close goes straight to Leave and does not touch it.
    Session::isBackToMain = true;
    GrownupGate::Leave(screen);
  };
  ScreenRules::For(ChildSwitchGate::kName).back = GiveWayToHomeScreen;
  ScreenRules::For(GrownupPanel::kName).back = [](Object& panel) {
    panel.Get<GrownupPanel>()->DeviceBackCall();
  };

  using enum Gate::Request;
  for (const auto request : {SettingScreen, MoreApps, WhyItsFree, ShopScreen, Home, TovinFriends}) {
    Gate::ActionFor(request).perform = GrownupPanel::Open;
  }
  Gate::ActionFor(SelectLanguage).perform = [] {
    StackManager::SpawnUIObjectFromResource("UIScreens", "LanguageChangePopup", true);
  };

  GrownupPanel::OfferTab(GrownupPanel::ScreenList::Settings, {.buttonName = "Btn_Settings",
                                                              .titleId = "title_settings",
                                                              .icon = "icons/gear",
                                                              .page = "Grownup/SettingContent",
                                                              .ringColour = {0.88f, 0.73f, 1}});
  WireHomeTab();
}

}  // namespace tovin
