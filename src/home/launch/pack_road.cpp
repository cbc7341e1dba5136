#include "home/launch/pack_road.h"

#include "app/navigation/stack_manager.h"
#include "app/settings/constants.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/game_packs.h"
#include "content/packs/room_packs.h"
#include "platform/delivery/installed_check.h"
#include "platform/delivery/pack_delivery.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

using Rooms = ZorurIrovazDownloadManager;

const Pack* Loaded(std::string_view pack) {
  const auto room = Rooms::dictDownloadedBundles.find(pack);
  return room != Rooms::dictDownloadedBundles.end() ? room->second : AssetBundleManager::Bundle(pack);
}

bool& RequestFlag(std::string_view pack) {
  const GamePack* game = GamePack::Named(pack);
  return game ? game->requested : Rooms::IsTovinRoomRevampBundleDownloadRequest;
}

}  // namespace

bool PackRoad::Ships(std::string_view pack, std::string_view screen) {
  if (InstalledPackCheck::IsBroken(std::string(pack))) return false;
  return Screen(pack, screen) ||
         PackDelivery::InstalledPackHas(std::string(pack), fmt::format("templates/{}.xml", screen));
}

bool PackRoad::WasDelivered(std::string_view pack) {
  const GamePack* game = GamePack::Named(pack);
  return game ? game->IsAvailable() : Preferences::GetInt("isNewTovinRoomAvilable") == 1;
}

bool PackRoad::IsLoaded(std::string_view pack) { return Loaded(pack) != nullptr; }

bool PackRoad::IsOnItsWay(std::string_view pack) { return RequestFlag(pack) && !IsLoaded(pack); }

Template PackRoad::Screen(std::string_view pack, std::string_view screen) {
  const Pack* loaded = Loaded(pack);
  return loaded ? Template(screen, *loaded) : Template();
}

void PackRoad::Request(std::string_view pack) {
  bool& requested = RequestFlag(pack);
  if (!PackDelivery::SourceIsAvailable()) {
    requested = false;
    // On the upper canvas, or the fun-modes popup would cover it.
    StackManager::SpawnUIObjectFromResource("UIPrefeb", "NoInternetConnectionErrorPopup", true);
  } else if (Constants::ISRunningLowMemory(Constants::storageReuiredZorurIrovaz)) {
    requested = false;
    StackManager::SpawnUIObjectFromResource("Prefabs/UIScreens", "NewCCSpaceError", true);
  } else if (!requested) {
    requested = true;
    if (pack == kRoomPack) return Rooms::LoadTovinRoomRevampBundle();
    AssetBundleManager::LoadGamePack(pack);
  }
}

}  // namespace tovin
