/*
 * Loads the rooms' pack and then the garden's, and shares both through dictDownloadedBundles. The
 * component starts the chain on its first frame; each fetch skips a pack already in the map and
 * otherwise raises its download event with the outcome.
 */
#include "content/packs/room_packs.h"

#include "app/settings/constants.h"
#include "content/packs/delivery_requests.h"
#include "engine/scene/schema.h"
#include "platform/preferences.h"

namespace tovin {
namespace {

bool HasRoom() { return !Constants::ISRunningLowMemory(Constants::storageReuiredZorurIrovaz); }

}  // namespace

TOVIN_COMPONENT(ZorurIrovazDownloadManager);

void ZorurIrovazDownloadManager::OnCreate() {
  // The first component created stays the one on which the fetches run.
  if (!Instance) Instance = this;
}

void ZorurIrovazDownloadManager::OnFirstFrame() {
  if (HasRoom() || Preferences::GetInt("isNewTovinRoomAvilable") == 1 ||
      PackDelivery::CameWithTheGame(TovinRoomRevampBundle)) {
    LoadTovinRoomRevampBundle();
  }
}

Routine ZorurIrovazDownloadManager::FetchRooms() {
  if (dictDownloadedBundles.contains(TovinRoomRevampBundle)) {
    co_await NextFrame();
  } else {
    // Set before the event, so that a handler finds the flag already true; a failure takes it
    // back.
    IsTovinRoomRevampBundleDownloadRequest = true;
    OnTovinRoomRevampBundleRequest();
    const Pack* pack = nullptr;
    co_await GoogleAssetBundleManager::Deliver(TovinRoomRevampBundle, &pack);
    if (pack) {
      dictDownloadedBundles.emplace(pack->name, pack);
    } else {
      IsTovinRoomRevampBundleDownloadRequest = false;
    }
    OnTovinRoomRevampBundleDownload(pack != nullptr);
  }
  // Reached after a failed or skipped rooms delivery too, so the garden does not depend on the
  // rooms.
  if (HasRoom() || PackDelivery::CameWithTheGame(ZorurIrovazBundle)) LoadZorurIrovazBundle();
}

Routine ZorurIrovazDownloadManager::FetchGarden() {
  if (dictDownloadedBundles.contains(ZorurIrovazBundle)) co_return;
  const Pack* pack = nullptr;
  co_await GoogleAssetBundleManager::Deliver(ZorurIrovazBundle, &pack);
  if (pack) dictDownloadedBundles.emplace(pack->name, pack);
  OnZorurIrovazBundleDownload(pack != nullptr);
}

}  // namespace tovin
