/*
 * Answers whether a pack ships, was delivered, is loaded or is on its way, and starts its
 * download. Game packs and the rooms' pack have separate loaders and request flags; the helpers
 * choose between them through GamePack::Named, and a name it does not know is treated as the
 * rooms'. A game's pack that was asked for is also kept in a per-run set, by which the delivery
 * callback decides whether to show an error.
 */
#include "home/launch/pack_road.h"

#include <set>
#include <string>

#include "app/navigation/stack_manager.h"
#include "content/asset_bundle_manager.h"
#include "content/packs/free_space.h"
#include "content/packs/game_pack.h"
#include "content/packs/game_pack_loader.h"
#include "content/packs/room_pack_loader.h"
#include "engine/core/run.h"
#include "platform/delivery/installed_check.h"
#include "platform/delivery/pack_delivery.h"

namespace tovin {
namespace {

using Rooms = RoomPackLoader;

// Written by the rooms' pack loader.

const Pack* Loaded(std::string_view pack) {
  const Pack* room = Rooms::LoadedPack(pack);
  return room ? room : AssetBundleManager::Bundle(pack);
}

// Returns a reference, so that Request can set the flag through it.
bool& RequestFlag(std::string_view pack) {
  const GamePack* game = GamePack::Named(pack);
  return game ? game->requested : Rooms::IsTovinRoomRevampBundleDownloadRequest;
}

// The game packs that a press has asked for, whose failure the grown-up is to hear of.
struct Awaited {
  std::set<std::string, std::less<>> packs;
  bool listening = false;
};
auto& awaited = PerRun<Awaited>();

// On the upper canvas, or the fun-modes popup would cover it.
void ShowOnTop(const char* folder, const char* name) {
  StackManager::SpawnUIObjectFromResource(folder, name, true);
}

void TellIfNotDelivered(bool delivered, const std::string& pack) {
  // The erase comes first, so that a success clears the name too. A failure that no press asked
  // for stays silent.
  if (!awaited.packs.erase(pack) || delivered) return;
  switch (GamePackLoader::LastError(pack)) {
    case DeliveryError::None: return;  // The source has no such pack: there is nothing to tell.
    case DeliveryError::Unreadable: return ShowOnTop("Prefabs/UIScreens", "DownloadDamaged");
    case DeliveryError::NoStorage: return ShowOnTop("Prefabs/UIScreens", "NewCCSpaceError");
    default: return ShowOnTop("UIPrefab", "NoInternetConnectionErrorPopup");
  }
}

void AwaitAnswer(std::string_view pack) {
  if (!GamePack::Named(pack)) return;
  awaited.packs.emplace(pack);
  // The listener is added once per run, at the first game pack asked for.
  if (!std::exchange(awaited.listening, true)) {
    GamePackLoader::OnModeBundleDownload.Add(ThisRun(), TellIfNotDelivered);
  }
}

}  // namespace

bool PackRoad::Ships(std::string_view pack, std::string_view screen) {
  if (InstalledPackCheck::IsBroken(std::string(pack))) return false;
  // A loaded pack is asked for the template, an installed one for its file: FishingMode_GamePlay
  // needs templates/FishingMode_GamePlay.xml.
  return Screen(pack, screen) ||
         PackDelivery::InstalledPackHas(std::string(pack), fmt::format("templates/{}.xml", screen));
}

bool PackRoad::WasDelivered(std::string_view pack) {
  const GamePack* game = GamePack::Named(pack);
  return game ? game->IsAvailable() : RoomPackLoader::kRoomsDelivered.Get() == 1;
}

bool PackRoad::IsLoaded(std::string_view pack) { return Loaded(pack) != nullptr; }

// A loaded pack is not on its way, even if its flag is still set.
bool PackRoad::IsOnItsWay(std::string_view pack) { return RequestFlag(pack) && !IsLoaded(pack); }

Template PackRoad::Screen(std::string_view pack, std::string_view screen) {
  const Pack* loaded = Loaded(pack);
  return loaded ? Template(screen, *loaded) : Template();
}

void PackRoad::Request(std::string_view pack) {
  bool& requested = RequestFlag(pack);
  if (!PackDelivery::SourceIsAvailable()) {
    requested = false;
    ShowOnTop("UIPrefab", "NoInternetConnectionErrorPopup");
  } else if (FreeSpace::IsShort(FreeSpace::kMegabytesForAPack)) {
    requested = false;
    ShowOnTop("Prefabs/UIScreens", "NewCCSpaceError");
  } else {
    // A press while the pack is already on its way awaits the same answer.
    AwaitAnswer(pack);
    // The flag is set before the loader starts, so a second press finds it set and starts no
    // second download.
    if (std::exchange(requested, true)) return;
    if (pack == kRoomPack) return Rooms::LoadTovinRoomRevampBundle();
    GamePackLoader::LoadGamePack(pack);
  }
}

}  // namespace tovin
