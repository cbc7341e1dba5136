/*
 * Keeps the one table of games that come in packs of their own, tying each pack's name to its
 * stored delivery mark and its request flag. Callers walk the table through All or look up a
 * single pack through Named, and both hand out the same entries, so a flag set through one is seen
 * through the other.
 */
#include "content/packs/game_pack.h"

#include "content/asset_bundle_manager.h"
#include "engine/core/run.h"

namespace tovin {
namespace {

using Registry = AssetBundleManager;

// Called once for each entry while the table is built; the entry keeps the reference, not a copy
// of the value.
bool& NewRequestFlag() { return PerRun(false); }

}  // namespace

std::span<const GamePack> GamePack::All() {
  // Built on the first call and kept until the program ends, so spans and pointers into it stay
  // valid. The order of the rows is the loading order, so moving one changes start-up.
  static const GamePack games[] = {
      {Registry::LetterColoringModeBundleName,
       {"isLetterColoringModeAvilable", 0, "1 once the pack of letter coloring has been delivered."},
       NewRequestFlag()},
      {Registry::LetterWritingModeBundleName,
       {"isLetterWritingModeAvilable", 0, "1 once the pack of letter writing has been delivered."},
       NewRequestFlag()},
      {Registry::CollectLetterModeBundleName,
       {"isCollectLetterModeAvilable", 0, "1 once the pack of collect letters has been delivered."},
       NewRequestFlag()},
      {Registry::FishingModeBundleName,
       {"isFishModeAvilable", 0, "1 once the pack of fishing has been delivered."},
       NewRequestFlag()},
      {Registry::VideoModeBundleName,
       {"isVideoModeAvilable", 0, "1 once the pack of the video lessons has been delivered."},
       NewRequestFlag()},
      {Registry::FunTraceModeBundleName,
       {"isFunTraceModeAvilable", 0, "1 once the pack of vehicle tracing has been delivered."},
       NewRequestFlag()},
      {Registry::RecogniseLetterModeBundleName,
       {"isRecogniseLetterModeAvilable", 0, "1 once the pack of recognise letters has been delivered."},
       NewRequestFlag()},
      {Registry::CaterpillarModeBundleName,
       {"isCaterpillarModeAvilable", 0, "1 once the pack of caterpillar has been delivered."},
       NewRequestFlag()},
  };
  return games;
}

// Compares whole names, case included; callers must be ready for null, as packs that are not games
// also end there.
const GamePack* GamePack::Named(std::string_view name) {
  for (const GamePack& game : All()) {
    if (game.name == name) return &game;
  }
  return nullptr;
}

// The stored default is 0, so a pack never delivered on this device reads as unavailable.
bool GamePack::IsAvailable() const { return delivered.Get() == 1; }

}  // namespace tovin
