/*
 * Fetches two packs in turn and keeps them in a map by name. The first frame starts the rooms if
 * there is space, or if they were delivered or installed before. FetchRooms starts the garden once
 * its own delivery has ended, well or badly.
 */
#include "content/packs/room_pack_loader.h"

#include "content/packs/free_space.h"
#include "content/packs/pack_delivery_runner.h"
#include "engine/scene/schema.h"
#include "profiles/stored/stored_value.h"

namespace tovin {
namespace {

bool HasRoom() { return !FreeSpace::IsShort(FreeSpace::kMegabytesForAPack); }

}  // namespace

TOVIN_COMPONENT(RoomPackLoader);

void RoomPackLoader::OnCreate() {
  if (!Instance) Instance = this;
}

void RoomPackLoader::OnFirstFrame() {
  if (HasRoom() || kRoomsDelivered.Get() == 1 || PackDelivery::CameWithTheGame(kRoomsPackName)) {
    LoadTovinRoomRevampBundle();
  }
}

const Pack* RoomPackLoader::LoadedPack(std::string_view name) {
  const auto found = loaded.find(name);
  return found != loaded.end() ? found->second : nullptr;
}

Routine RoomPackLoader::FetchRooms() {
  if (loaded.contains(kRoomsPackName)) {
    co_await NextFrame();
  } else {
    IsTovinRoomRevampBundleDownloadRequest = true;
    OnTovinRoomRevampBundleRequest();
    const Pack* pack = nullptr;
    co_await PackDeliveryRunner::Deliver(kRoomsPackName, &pack);
    if (pack) {
      // Stored under the pack's own name, which must equal kRoomsPackName for the check above to
      // find it.
      loaded.emplace(pack->name, pack);
    } else {
      IsTovinRoomRevampBundleDownloadRequest = false;
    }
    OnTovinRoomRevampBundleDownload(pack != nullptr);
  }
  // Room is measured again here, since the rooms' pack may have used some of it.
  if (HasRoom() || PackDelivery::CameWithTheGame(kGardenPackName)) LoadGardenPack();
}

Routine RoomPackLoader::FetchGarden() {
  // Ends without an event, as listeners were told when the pack arrived.
  if (loaded.contains(kGardenPackName)) co_return;
  const Pack* pack = nullptr;
  co_await PackDeliveryRunner::Deliver(kGardenPackName, &pack);
  if (pack) loaded.emplace(pack->name, pack);
  OnGardenPackDownload(pack != nullptr);
}

}  // namespace tovin
