// The table of games. One call from a game's wiring tells the close handle, the back key, the certificate
// popup and the gameplay background all they need to know of it:
//
//   GameTable::Register({.screenName = "BingoMode", .closeKey = "BingoMode", .close =
//   On(&BingoMode::CloseScreen)});
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "app/settings/session.h"
#include "engine/scene/component.h"

namespace tovin {

using GameAction = std::function<void(Object& screen)>;

// The action that calls a method (or starts a routine) of the component on, or inside, the game's screen.
template <class Game, class Result>
GameAction On(Result (Game::*method)()) {
  return [method](Object& screen) {
    const Ref<Game> game = screen.GetInChildren<Game>();
    if constexpr (std::is_same_v<Result, Routine>) {
      game->Start(method);
    } else {
      (*game.*method)();
    }
  };
}

// How the gameplay background takes a game from one round to the next. Every action may be left out.
struct RoundChange {
  // Seconds from the background's start until a screen slides in, and that the slide takes.
  struct Pace {
    float wait;
    float slide;
  };

  int location = -1;  // The game's Session::Location.
  // The game's RewardRotation::CurrentLocation during a reward. Empty: it never has one.
  std::string rewardLocation = {};
  float sceneryDelay = 0.85f;
  Pace game = {1.8f, 1.74f};
  Pace reward = {1.8f, 1.64f};

  float slideInHookDelay = 0;
  GameAction onSlideIn = {};   // `slideInHookDelay` after the game has begun to slide back in.
  GameAction onBack = {};      // The game is in place again.
  GameAction onRewardIn = {};  // A reward screen is in place, and the game still hidden.

  // In place of deactivating and activating the screen.
  GameAction hide = {};
  GameAction show = {};
  GameAction onBackgroundGone = {};

  // Tracing's: its screen turns transparent and its button bar hides. `onRestored` runs as it starts to
  // return.
  static RoundChange Tracing(GameAction onRestored = {});
};

// Which rabbits are sent away when the close handle closes a game.
enum class Rabbits { None, GoodJob, Both };

struct GameEntry {
  std::string screenName;  // Of its object on the screen stack.
  std::string closeKey;    // What it gives CloseHandle::Spawn. Several screens may share one.
  // Run by the close handle and by a second back press, which both remove the handle themselves. Between
  // rounds the screen may be inactive.
  GameAction close = {};
  GameAction next = {};  // Run when a certificate popup above the game has closed.
  Rabbits rabbits = Rabbits::None;
  std::optional<RoundChange> rounds = {};  // Only for a game that uses the gameplay background.
};

// A registered game whose screen exists, active or not.
struct RunningGame {
  const GameEntry* entry = nullptr;
  Ref<Object> screen;

  explicit operator bool() const { return static_cast<bool>(screen); }
  void Run(const GameAction& action) const {
    if (screen && action) action(*screen);
  }
};

class GameTable {
 public:
  static void Register(GameEntry entry);

  static RunningGame WithCloseKey(std::string_view key);
  static RunningGame AtLocation(int location);
  // Closes the game as the close handle does.
  static void Close(const RunningGame& game);
};

}  // namespace tovin
