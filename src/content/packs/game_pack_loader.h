#pragma once

#include <string>
#include <string_view>

#include "content/packs/game_pack.h"
#include "engine/core/event.h"
#include "engine/core/run.h"
#include "engine/scene/component.h"
#include "platform/delivery/pack_delivery.h"
#include "profiles/stored/stored_value.h"

namespace tovin {

struct GamePack;

// Brings the games' packs into the registry: those delivered before, or all when there is room, at start-up,
// and any other when its game is asked for. Its loaders run on the registry and so outlive the screen that
// asked. The games and their packs are listed in game_pack.h.
class GamePackLoader {
 public:
  // A game's pack has been asked for: time to turn its download icon into progress.
  static inline auto& OnModeBundleRequest = PerRun<Event<const std::string&>>();
  static inline auto& OnModeBundleDownload = PerRun<Event<bool, const std::string&>>();
  static constexpr const ChildValue<std::string>& kVideoBadge = ::tovin::kVideoBadge;

  static void LoadGamePack(std::string_view packName);
  // Why the latest delivery of that pack in this run failed; None if it has not.
  static DeliveryError LastError(std::string_view name);
  // The pack "funmode_1", which no game asks for.
  static Routine LoadModeBundle();

  // Counts the packs installed with the game as delivered, and checks that those listed are there.
  static void NoteInstalledGamePacks();
  static void LoadGamePacksAtStart();

 private:
  static Routine RunGameLoader(const GamePack* game);
};

}  // namespace tovin
