/*
 * Decides which optional buttons may be shown, by asking whether the pack, screen or shop behind
 * each is there. Further apps and the family shop are also withheld on a car's display, and
 * further apps need a non-empty "app" table in the settings.
 */
#include "home/screen/optional_buttons.h"

#include "app/display/car_display.h"
#include "app/navigation/stack_manager.h"
#include "home/launch/pack_road.h"
#include "parents/family/family_shop.h"
#include "platform/settings.h"

namespace tovin::optional_buttons {

bool HasRoom() { return PackRoad::Ships(PackRoad::kRoomPack, PackRoad::kRoomScreen); }

bool HasForParents() { return StackManager::HasScreen("UIPrefab", "ForParents"); }

bool HasMoreApps() {
  return !CarDisplay::IsInCar() && StackManager::HasScreen("UIPrefab", "MoreAppsMainScreen") &&
         !Settings().Table("app").empty();
}

bool HasFamilyShop() { return !CarDisplay::IsInCar() && FamilyShop::IsOffered(); }

}  // namespace tovin::optional_buttons
