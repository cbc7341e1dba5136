#include "home/screen/optional_buttons.h"

#include "app/display/car_display.h"
#include "app/navigation/stack_manager.h"
#include "home/launch/pack_road.h"
#include "parents/shop/shop_page.h"
#include "platform/settings.h"

namespace tovin::optional_buttons {

bool HasRoom() { return PackRoad::Ships(PackRoad::kRoomPack, PackRoad::kRoomScreen); }

bool HasForParents() { return StackManager::HasScreen("UIPrefeb", "ForParents"); }

bool HasMoreApps() {
  return !CarDisplay::IsInCar() && StackManager::HasScreen("UIPrefeb", "MoreAppsMainScreen") &&
         !Settings().Table("app").empty();
}

bool HasFamilyShop() { return !CarDisplay::IsInCar() && ShopPopUp::IsOffered(); }

}  // namespace tovin::optional_buttons
