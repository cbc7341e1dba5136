/*
 * Loads the games' packs and remembers, by pack name, why the latest delivery failed. Start-up and
 * single requests meet in LoadGamePack, which starts RunGameLoader on the registry. That routine
 * raises the request event, waits for PackDeliveryRunner, registers the pack and then raises the
 * download event. The request flag and the delivered value belong to the GamePack entry, so the
 * routine records its progress there.
 */
#include "content/packs/game_pack_loader.h"

#include <map>
#include <string>

#include "content/asset_bundle_manager.h"
#include "content/packs/free_space.h"
#include "content/packs/game_pack.h"
#include "content/packs/pack_delivery_runner.h"
#include "engine/core/run.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;

auto& lastErrors = PerRun<std::map<std::string, DeliveryError, std::less<>>>();

// New lessons bring back the badge that the child has already seen.
void RenewVideoBadge() {
  const Pack* pack = Registry::Bundle(Registry::VideoModeBundleName);
  if (!pack || pack->Matching("", "/MainContent_VideoMode_Phase2.xml").empty()) return;
  if (GamePackLoader::kVideoBadge.Get() == "1") GamePackLoader::kVideoBadge.Set("0");
}

}  // namespace

DeliveryError GamePackLoader::LastError(std::string_view name) {
  const auto found = lastErrors.find(name);
  return found == lastErrors.end() ? DeliveryError::None : found->second;
}

void GamePackLoader::NoteInstalledGamePacks() {
  for (const GamePack& game : GamePack::All()) {
    if (PackDelivery::CameWithTheGame(game.name)) {
      game.delivered.Set(1);
    } else {
      PackDelivery::CheckInstalledIsThere(game.name);
    }
  }
}

void GamePackLoader::LoadGamePacksAtStart() {
  const bool hasRoom = !FreeSpace::IsShort(FreeSpace::kMegabytesForAPack);
  for (const GamePack& game : GamePack::All()) {
    // Packs delivered before are loaded even when room is short; lack of room holds back just the
    // others.
    if (hasRoom || game.IsAvailable()) LoadGamePack(game.name);
  }
}

void GamePackLoader::LoadGamePack(std::string_view packName) {
  const GamePack* game = GamePack::Named(packName);
  if (!game) throw Fault(fmt::format("no game has the pack \"{}\"", packName));
  Registry::Instance->Start(RunGameLoader(game));
}

Routine GamePackLoader::RunGameLoader(const GamePack* game) {
  const std::string name = game->name;
  const bool isVideo = name == Registry::VideoModeBundleName;
  const bool wasLoaded = Registry::isBundleContains(name);
  // A loaded video pack still goes on, to renew its badge. Its pack pointer stays null then, so
  // the download event carries false.
  if (wasLoaded && !isVideo) co_return;

  const Pack* pack = nullptr;
  if (!wasLoaded) {
    game->requested = true;
    OnModeBundleRequest(name);
    DeliveryError error = DeliveryError::None;
    co_await PackDeliveryRunner::Deliver(name, &pack, &error);
    // None is stored too, so a success wipes out the reason of an earlier failure.
    lastErrors[name] = error;
    if (pack) {
      // Must come before RenewVideoBadge, which looks the pack up in the registry.
      Registry::Register(*pack);
      game->delivered.Set(1);
    } else {
      game->requested = false;
    }
  }

  if (isVideo) RenewVideoBadge();
  OnModeBundleDownload(pack != nullptr, name);
  // For these two packs the flag drops after a success as well; for the others a success leaves it
  // set.
  if (name == Registry::FunTraceModeBundleName || name == Registry::RecogniseLetterModeBundleName)
    game->requested = false;
}

Routine GamePackLoader::LoadModeBundle() {
  const Pack* pack = nullptr;
  co_await PackDeliveryRunner::Deliver(Registry::funmodeBundleName, &pack);
  if (pack) Registry::Register(*pack);
}

}  // namespace tovin
