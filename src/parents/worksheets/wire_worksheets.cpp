/*
 * Connects the worksheet screen to the gate and to the back rules, and offers worksheets as a tab
 * of the grown-ups' panel.
 */
#include "parents/worksheets/wire_worksheets.h"

#include "app/navigation/gate.h"
#include "app/navigation/screen_rules.h"
#include "app/settings/session.h"
#include "grownup/panel/grownup_panel.h"
#include "grownup/stacking.h"
#include "parents/worksheets/worksheet_screen.h"

namespace tovin {

void WireWorksheets() {
  Gate::ActionFor(Gate::Request::worksheet).perform = WorksheetScreen::Open;
  ScreenRules::For(WorksheetScreen::kName).back = [](Object& screen) {
    // Looked up at each step back, since the panel may come and go after wiring.
    const Ref<GrownupPanel> panel = GrownupPanel::Instance;
    // A panel showing something other than its Home handles the step back itself, and the rule
    // ends there. With no panel, or one at Home, the screen gives way to the home screen.
    if (panel && panel->currentActiveScreen != GrownupPanel::ScreenList::Home) return panel->DeviceBackCall();
    Session::isBackToMain = true;
    GiveWayToHomeScreen(screen);
  };
  GrownupPanel::OfferTab(GrownupPanel::ScreenList::Worksheets, {.buttonName = "Btn_Worksheets",
                                                                .titleId = "title_worksheets",
                                                                .icon = "icons/print",
                                                                .page = "Grownup/WorkSheetContent",
                                                                .ringColour = {0.58f, 0.83f, 0.96f},
                                                                .leadsOutward = true,
                                                                .staysActive = true});
}

}  // namespace tovin
