#include "parents/worksheets/wire_worksheets.h"

#include "app/navigation/gate.h"
#include "app/navigation/screen_rules.h"
#include "grownup/panel/panel.h"
#include "grownup/stacking.h"
#include "parents/worksheets/worksheet_screen.h"

namespace tovin {

void WireWorksheets() {
  Gate::ActionFor(Gate::Request::worksheet).perform = worksheetScreen::Open;
  ScreenRules::For(worksheetScreen::kName).back = [](Object& screen) {
    const Ref<Setting_Panel_New> panel = Setting_Panel_New::Instance;
    if (panel && panel->currentActiveScreen != Setting_Panel_New::ScreenList::Home)
      return panel->DeviceBackCall();
    Constants::isBackToMain = true;
    GiveWayToHomeScreen(screen);
  };
  Setting_Panel_New::tabs[Setting_Panel_New::ScreenList::Worksheets] = {.buttonName = "Btn_Worksheets",
                                                                        .titleId = "title_worksheets",
                                                                        .icon = "icons/print",
                                                                        .page = "Grownup/WorkSheetContent",
                                                                        .ringColour = {0.58f, 0.83f, 0.96f},
                                                                        .leadsOutward = true,
                                                                        .staysActive = true};
}

}  // namespace tovin
