/*
 * Offers the home page to the grown-up panel as its Home tab; this has to run before a panel's
 * first frame, when the tabs are built.
 */
#include "grownup/home/wire_home_tab.h"

#include "grownup/panel/grownup_panel.h"

namespace tovin {

void WireHomeTab() {
  GrownupPanel::OfferTab(GrownupPanel::ScreenList::Home, {.buttonName = "Btn_Home",
                                                          .titleId = "title_panelHome",
                                                          .icon = "icons/home",
                                                          .page = "Grownup/HomeContent",
                                                          .ringColour = {0.51f, 0.93f, 0.95f}});
}

}  // namespace tovin
