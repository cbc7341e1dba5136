#include "parents/promotion/wire_promotion.h"

#include "app/navigation/gate.h"
#include "app/navigation/stack_manager.h"
#include "grownup/link_pages/link_pages.h"
#include "grownup/panel/panel.h"
#include "parents/promotion/app_section.h"
#include "parents/promotion/family_hub.h"
#include "parents/promotion/more_apps_grid.h"
#include "parents/shop/shop_page.h"

namespace tovin {
namespace {

bool HasLinkPages() {
  return SpotAds_Screen::HasApps("kids") || SpotAds_Screen::HasApps("parents") || Setting_Shop::IsOffered() ||
         Setting_YoutubeScreen::IsOffered() || Setting_TovinFriends::IsOffered();
}

}  // namespace

void WirePromotion() {
  using enum Gate::Request;
  // The page that asked comes back to open what was chosen, and takes the gate away itself.
  Gate::ActionFor(PlayStore) = {.perform =
                                    [] {
                                      if (TovinFriendsMainScreen::Instance)
                                        return TovinFriendsMainScreen::Instance->OpenApplication();
                                      if (ShopPopUp::Instance) return ShopPopUp::Instance->OpenApplication();
                                      if (MoreAppsMainScreen::Instance)
                                        return MoreAppsMainScreen::Instance->OpenApplication();
                                      if (const auto page = Setting_TovinFriends::AskingPage())
                                        page->OpenApplication();
                                    },
                                .closesGate = false};
  Gate::ActionFor(HomeYoutubeVideo) = {
      .perform =
          [] {
            if (TovinFriendsMainScreen::Instance) {
              TovinFriendsMainScreen::Instance->YoutubeVideoLink();
            } else if (ShopPopUp::Instance) {
              ShopPopUp::Instance->YoutubeVideoLink();
            } else if (const auto page = Setting_TovinFriends::AskingPage()) {
              page->YoutubeVideoLink();
            }
            StackManager::back();
          },
      .closesGate = false};

  Setting_Panel_New::tabs[Setting_Panel_New::ScreenList::ParentApps] = {.buttonName = "Btn_ParentApps",
                                                                        .titleId = "txt_panelParentApps",
                                                                        .icon = "icons/star",
                                                                        .page = "Parents/ParentContent",
                                                                        .ringColour = {0.67f, 0.92f, 0.96f},
                                                                        .leadsOutward = true,
                                                                        .isOffered = HasLinkPages};
}

}  // namespace tovin
