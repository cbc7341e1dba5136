/*
 * Connects the promotion pages to the gate and the grown-up panel. It registers what two gate
 * requests do when they are granted, and offers the panel a tab; no page is opened here. The
 * actions look up their page when they run, not when they are registered, so the pages need not
 * exist yet when WirePromotion is called.
 */
#include "parents/promotion/wire_promotion.h"

#include "app/navigation/gate.h"
#include "app/navigation/stack_manager.h"
#include "grownup/link_pages/link_pages.h"
#include "grownup/panel/grownup_panel.h"
#include "parents/family/family_links.h"
#include "parents/family/family_page.h"
#include "parents/promotion/app_section.h"
#include "parents/promotion/more_apps_grid.h"

namespace tovin {
namespace {

// One page on offer is enough for the tab, and the checks stop at the first that holds.
bool HasLinkPages() {
  return AppSection::HasApps("kids") || AppSection::HasApps("parents") || ShopLinksPage::IsOffered() ||
         VideoLinksPage::IsOffered() || FamilyPage::IsOffered();
}

}  // namespace

void WirePromotion() {
  using enum Gate::Request;
  // The page that asked comes back to open what was chosen, and takes the gate away itself.
  Gate::ActionFor(PlayStore) = {.perform =
                                    [] {
                                      // A family page that is asking takes the answer first, and a
                                      // grid that exists as well is then left alone.
                                      if (const auto page = FamilyLinks::Asking())
                                        return page->OpenApplication();
                                      if (MoreAppsGrid::Instance) MoreAppsGrid::Instance->OpenApplication();
                                    },
                                .closesGate = false};
  Gate::ActionFor(HomeYoutubeVideo) = {.perform =
                                           [] {
                                             if (const auto page = FamilyLinks::Asking())
                                               page->YoutubeVideoLink();
                                             // The step back runs whether or not a page was
                                             // asking, because the gate does not close itself
                                             // here.
                                             StackManager::back();
                                           },
                                       .closesGate = false};

  GrownupPanel::OfferTab(GrownupPanel::ScreenList::ParentApps, {.buttonName = "Btn_ParentApps",
                                                                .titleId = "txt_panelParentApps",
                                                                .icon = "icons/star",
                                                                .page = "Parents/ParentContent",
                                                                .ringColour = {0.67f, 0.92f, 0.96f},
                                                                .leadsOutward = true,
                                                                .isOffered = HasLinkPages});
}

}  // namespace tovin
