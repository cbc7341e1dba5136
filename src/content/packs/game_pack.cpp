#include "content/packs/game_pack.h"

#include "content/asset_bundle_manager.h"
#include "content/packs/game_pack_loader.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;
using Loader = GamePackLoader;

}  // namespace

std::span<const GamePack> GamePack::All() {
  static const GamePack games[] = {
      {Registry::LetterColoringModeBundleName,
       {"isLetterColoringModeAvilable", 0, "1 once the pack of letter coloring has been delivered."},
       Loader::LetterColoringModeBundleRequest},
      {Registry::LetterWritingModeBundleName,
       {"isLetterWritingModeAvilable", 0, "1 once the pack of letter writing has been delivered."},
       Loader::LetterWritingModeBundleRequest},
      {Registry::CollectLetterModeBundleName,
       {"isCollectLetterModeAvilable", 0, "1 once the pack of collect letters has been delivered."},
       Loader::CollectLetterModeBundleRequest},
      {Registry::FishingModeBundleName,
       {"isFishModeAvilable", 0, "1 once the pack of fishing has been delivered."},
       Loader::FishModeBundleRequest},
      {Registry::VideoModeBundleName,
       {"isVideoModeAvilable", 0, "1 once the pack of the video lessons has been delivered."},
       Loader::isVideoModeBundleRequested},
      {Registry::FunTraceModeBundleName,
       {"isFunTraceModeAvilable", 0, "1 once the pack of vehicle tracing has been delivered."},
       Loader::isFunmodeBundleRequest},
      {Registry::RecogniseLetterModeBundleName,
       {"isRecogniseLetterModeAvilable", 0, "1 once the pack of recognise letters has been delivered."},
       Loader::isRecogniseLetterModeBundleRequest},
      {Registry::CaterpillarModeBundleName,
       {"isCaterpillarModeAvilable", 0, "1 once the pack of caterpillar has been delivered."},
       Loader::CaterpillarModeBundleRequest},
  };
  return games;
}

const GamePack* GamePack::Named(std::string_view name) {
  for (const GamePack& game : All()) {
    if (game.name == name) return &game;
  }
  return nullptr;
}

bool GamePack::IsAvailable() const { return delivered.Get() == 1; }

}  // namespace tovin
