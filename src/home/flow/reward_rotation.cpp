/*
 * Counts gameplay backgrounds and, at each multiple of four, picks a reward screen from a shuffled
 * list. NextScreenName only leaves its answer in spawnSpecialScreen and nextScreenName, for a
 * caller to act on. OnCloseButtonPressed ends the reward, going back either to the game through
 * StartNextRound or to letter writing through the event.
 */
#include "home/flow/reward_rotation.h"

#include "app/navigation/stack_manager.h"
#include "app/settings/session.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "home/flow/between_rounds_walk.h"
#include "localisation/ui_language.h"

namespace tovin {
namespace {

constexpr const char* kFolder = "UIPrefab";
// The background that follows a reward counts too, so this is every third round.
constexpr int kBackgroundsPerReward = 4;

constexpr std::pair<std::string_view, int> kLocations[] = {
    {"Gameplay", 0},    {"Find", 1},         {"Match", 2},    {"BalloonMode", 5},
    {"MemoryMatch", 6}, {"FillTheBlank", 7}, {"ISpyMode", 8}, {"CollectLetterMode", 9}};

Event<>& backToLetterWriting = PerRun<Event<>>();

}  // namespace

TOVIN_COMPONENT(RewardRotation);

Event<>& RewardRotation::BackToLetterWriting() { return backToLetterWriting; }

void RewardRotation::OnCreate() {
  if (!Instance) Instance = this;
  Random::Shuffle(ScreenNamesforGame);
  StackManager::OnGameExiting.Add(this, [this] {
    completedLevels = 0;
    rewardSinceFrame = rewardSinceCached = -1;
  });
}

void RewardRotation::NextScreenName() {
  // With nine names the count runs to 36: 4 takes entry 4 / 4 - 1 = 0, and 36 takes entry 8. The
  // next call reaches 37, so it reshuffles, restarts at 0 and gives no reward.
  if (++completedLevels > kBackgroundsPerReward * std::ssize(ScreenNamesforGame)) {
    completedLevels = 0;
    Random::Shuffle(ScreenNamesforGame);
  }
  const bool due = completedLevels > 0 && completedLevels % kBackgroundsPerReward == 0;
  nextScreenName = due ? RewardFrom(completedLevels / kBackgroundsPerReward - 1) : "";
  spawnSpecialScreen = !nextScreenName.empty();
}

// Starts at the turn's own entry and tries the following ones, wrapping round, until a template
// exists. If none does, the empty result means no reward.
std::string RewardRotation::RewardFrom(size_t turn) const {
  for (size_t skipped = 0; skipped < ScreenNamesforGame.size(); ++skipped) {
    std::string name = ScreenNamesforGame[(turn + skipped) % ScreenNamesforGame.size()];
    if (name == "TovinBalloonPopScreen" && uiLanguage != "EN") name = "GoodJob";
    if (StackManager::HasScreen(kFolder, name)) return name;
  }
  return {};
}

void RewardRotation::OnCloseButtonPressed() {
  // Asked once, before the close, so that both halves take the same path even if closing changes
  // who listens.
  const bool writing = backToLetterWriting.HasListeners();
  if (!writing) StartNextRound();
  StackManager::close();
  StackManager::isbackButtonAvailable = true;
  if (writing) backToLetterWriting();
}

void RewardRotation::StartNextRound() {
  StackManager::Instance()->GameplayBackground->SetActive(true);
  BetweenRoundsWalk::Spawn();
  // A location missing from the table leaves Session::Location as it was.
  for (const auto& [key, location] : kLocations) {
    if (key == CurrentLocation) Session::Location = location;
  }
  if (CurrentLocation != "Gameplay") return;
  if (const Ref<Object> handle = Scene::Find("GameplayClose")) handle->SetActive(false);
}

}  // namespace tovin
