/*
 * Keeps the registered games by screen name and finds the one whose screen exists now. Register
 * also hands each game's next-round and exit actions to ScreenRules, so the back key and the close
 * handle both end in Close. Lookups go through the entries in name order and pass over those
 * without a screen, which is how several screens can share one close key.
 */
#include "home/flow/game_table.h"

#include <map>

#include "app/navigation/screen_rules.h"
#include "app/navigation/stack_manager.h"
#include "characters/rabbit/dancing_rabbit.h"
#include "characters/rabbit/seesaw_rabbit.h"
#include "engine/render/fade_group.h"
#include "engine/scene/scene.h"
#include "home/flow/close_handle.h"

namespace tovin {
namespace {

auto& entries = PerRun<std::map<std::string, GameEntry>>();

// Scene::Find would miss a screen that is hidden between rounds.
Ref<Object> FindScreen(std::string_view name) {
  // The stack is searched first and may hold empty references. The main canvas and then the static
  // one follow.
  for (const Ref<Object>& screen : StackManager::popupStack) {
    if (screen && screen->name == name) return screen;
  }
  const Ref<Object> screen = StackManager::CanvasUIInstance().Find(name);
  return screen ? screen : StackManager::staticUICanvas().Find(name);
}

template <class Test>
RunningGame FindRunning(Test matches) {
  for (const auto& [name, entry] : entries) {
    if (!matches(entry)) continue;
    if (const Ref<Object> screen = FindScreen(name)) return {&entry, screen};
  }
  return {};
}

void SendAway(Rabbits rabbits) {
  if (rabbits != Rabbits::None && DancingRabbit::instance) DancingRabbit::instance->WhenscreenClosed();
  if (rabbits == Rabbits::Both && SeesawRabbit::instance) SeesawRabbit::instance->RabbitGoesDown();
}

// Hiding leaves the screen active and only makes it transparent, so its components keep running.
// Showing activates it first, in case something else had switched it off.
void ShowTracing(Object& screen, bool show) {
  if (show) screen.SetActive(true);
  screen.GetOrAdd<FadeGroup>().alpha = show ? 1 : 0;
  if (const Ref<Object> bar = Scene::World().FindBelow("GamePlayUI")) bar->SetActive(show);
}

// The background's lion stands in for the screen's own.
void HideLion(Object& screen) {
  if (const Ref<Object> lion = screen.Find("Lion")) lion->SetActive(false);
}

}  // namespace

RoundChange RoundChange::Tracing(GameAction onRestored) {
  return {.location = 0,
          .rewardLocation = "Gameplay",
          .game = {1.97f, 1.405f},
          .reward = {2, 1.49f},
          .hide =
              [](Object& screen) {
                ShowTracing(screen, false);
                HideLion(screen);
              },
          .show =
              [onRestored](Object& screen) {
                // onRestored runs between the two steps: the screen is visible to it, and a lion
                // that it shows is hidden again afterwards.
                ShowTracing(screen, true);
                if (onRestored) onRestored(screen);
                HideLion(screen);
              },
          .onBackgroundGone = [](Object& screen) { ShowTracing(screen, true); }};
}

void GameTable::Register(GameEntry entry) {
  ScreenRules& rules = ScreenRules::For(entry.screenName);
  // The exit action below keeps a reference to this entry. Map entries do not move when others are
  // added, and registering the same name again overwrites this one in place.
  const GameEntry& kept = entries[entry.screenName] = entry;
  rules.nextRound = kept.next;
  rules.exitGame = [&kept](Object& screen) {
    Close({&kept, screen});
    Destroy(CloseHandle::Current());
    // Close has already sent the rabbits of the other two kinds away. Here a game with None loses
    // its dancing rabbit too, which the close handle would leave.
    if (kept.rabbits == Rabbits::None) SendAway(Rabbits::GoodJob);
  };
}

RunningGame GameTable::WithCloseKey(std::string_view key) {
  return FindRunning([key](const GameEntry& entry) { return entry.closeKey == key; });
}

RunningGame GameTable::AtLocation(int location) {
  // An entry without rounds never matches, whatever the location.
  return FindRunning(
      [location](const GameEntry& entry) { return entry.rounds && entry.rounds->location == location; });
}

// An empty game does nothing, not even to the rabbits. The handle is left to the caller.
void GameTable::Close(const RunningGame& game) {
  if (!game) return;
  game.Run(game.entry->close);
  SendAway(game.entry->rabbits);
}

}  // namespace tovin
