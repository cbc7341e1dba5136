/*
 * Holds the table of games with packs of their own and does the registry's part in loading them.
 * LoadGamePack finds the table entry and starts RunGameLoader, which sets the entry's request
 * flag, waits for the delivery, registers the pack, stores the availability preference and raises
 * the download event. Start-up takes the same path for the packs in the table, depending on free
 * space and on that preference. Delivery results end up in lastErrors, which GamePack::LastError
 * reads.
 */
#include "content/packs/game_packs.h"

#include <map>
#include <string>

#include "content/asset_bundle_manager.h"
#include "content/packs/free_space.h"
#include "content/packs/pack_delivery_runner.h"
#include "engine/core/run.h"
#include "platform/preferences.h"
#include "profiles/user_data_manager.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;

auto& lastErrors = PerRun<std::map<std::string, DeliveryError, std::less<>>>();

// New lessons bring back the badge that the child has already seen.
void RenewVideoBadge() {
  const Pack* pack = Registry::Bundle(Registry::VideoModeBundleName);
  if (!pack || pack->Matching("", "/MainContent_VideoMode_Phase2.xml").empty()) return;
  if (UserDataManager::GetPrefsValueString("IsAutoModeBadge") == "1") {
    UserDataManager::SetPrefsValue("IsAutoModeBadge", "0");
  }
}

}  // namespace

std::span<const GamePack> GamePack::All() {
  // Static, because Named and All hand out pointers into it and RunGameLoader keeps such a pointer
  // across its waits. The request flags are references, so even a const entry can change them in
  // the registry.
  static const GamePack games[] = {
      {Registry::LetterColoringModeBundleName, "isLetterColoringModeAvilable",
       Registry::LetterColoringModeBundleRequest},
      {Registry::LetterWritingModeBundleName, "isLetterWritingModeAvilable",
       Registry::LetterWritingModeBundleRequest},
      {Registry::CollectLetterModeBundleName, "isCollectLetterModeAvilable",
       Registry::CollectLetterModeBundleRequest},
      {Registry::FishingModeBundleName, "isFishModeAvilable", Registry::FishModeBundleRequest},
      {Registry::VideoModeBundleName, "isVideoModeAvilable", Registry::isVideoModeBundleRequested},
      {Registry::FunTraceModeBundleName, "isFunTraceModeAvilable", Registry::isFunmodeBundleRequest},
      {Registry::RecogniseLetterModeBundleName, "isRecogniseLetterModeAvilable",
       Registry::isRecogniseLetterModeBundleRequest},
      {Registry::CaterpillarModeBundleName, "isCaterpillarModeAvilable",
       Registry::CaterpillarModeBundleRequest},
  };
  return games;
}

const GamePack* GamePack::Named(std::string_view name) {
  for (const GamePack& game : All()) {
    // The string_view on the right makes this compare characters, not addresses.
    if (game.name == name) return &game;
  }
  return nullptr;
}

bool GamePack::IsAvailable() const { return Preferences::GetInt(availabilityKey) == 1; }

DeliveryError GamePack::LastError(std::string_view name) {
  const auto found = lastErrors.find(name);
  // None also stands for a pack that has not been tried, or one that the source does not offer.
  return found == lastErrors.end() ? DeliveryError::None : found->second;
}

void AssetBundleManager::NoteInstalledGamePacks() {
  for (const GamePack& game : GamePack::All()) {
    if (PackDelivery::CameWithTheGame(game.name)) {
      Preferences::SetInt(game.availabilityKey, 1);
    } else {
      PackDelivery::CheckInstalledIsThere(game.name);
    }
  }
}

void AssetBundleManager::LoadGamePacksAtStart() {
  // Measured once before the loop, so the answer is the same for the whole table.
  const bool hasRoom = !FreeSpace::IsShort(FreeSpace::kMegabytesForAPack);
  for (const GamePack& game : GamePack::All()) {
    if (hasRoom || game.IsAvailable()) LoadGamePack(game.name);
  }
}

void AssetBundleManager::LoadGamePack(std::string_view packName) {
  const GamePack* game = GamePack::Named(packName);
  if (!game) throw Fault(fmt::format("no game has the pack \"{}\"", packName));
  Instance->Start(RunGameLoader(game));
}

Routine AssetBundleManager::RunGameLoader(const GamePack* game) {
  const std::string name = game->name;
  const bool isVideo = name == VideoModeBundleName;
  const bool wasLoaded = isBundleContains(name);
  if (wasLoaded && !isVideo) co_return;
  // Set after the early return, which a video request does not take, so that setting and clearing
  // stay paired.
  if (isVideo) videoModeRequestInProgress = true;

  const Pack* pack = nullptr;
  if (!wasLoaded) {
    game->requested = true;
    OnModeBundleRequest(name);
    DeliveryError error = DeliveryError::None;
    co_await PackDeliveryRunner::Deliver(name, &pack, &error);
    lastErrors[name] = error;
    if (pack) {
      Register(*pack);
      Preferences::SetInt(game->availabilityKey, 1);
    } else {
      game->requested = false;
    }
  }

  // Needs the pack registered above, since the badge check asks the registry for it.
  if (isVideo) RenewVideoBadge();
  OnModeBundleDownload(pack != nullptr, name);
  // Comes after the event, so handlers that run during that call still see the request in
  // progress.
  if (isVideo) videoModeRequestInProgress = false;
  if (name == FunTraceModeBundleName || name == RecogniseLetterModeBundleName) game->requested = false;
}

Routine AssetBundleManager::LoadModeBundle() {
  const Pack* pack = nullptr;
  // No error is collected and no event raised here: a failed delivery leaves the registry as it
  // was.
  co_await PackDeliveryRunner::Deliver(funmodeBundleName, &pack);
  if (pack) Register(*pack);
}

}  // namespace tovin
