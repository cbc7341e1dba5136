#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace tovin {

// The reward rotation: decides which reward screen, if any, comes between two rounds, and ends it.
class RewardRotation : public Component {
 public:
  static inline Ref<RewardRotation> Instance;
  // Letter writing listens for as long as it is open: a reward then ends by raising this, with no gameplay
  // background.
  static Event<>& BackToLetterWriting();

  // Gameplay backgrounds so far. Closing a game sets it to 0.
  int completedLevels = 1;
  // The results of NextScreenName; the name is that of a template in "UIPrefab", or empty.
  bool spawnSpecialScreen = false;
  std::string nextScreenName;
  // The game that the reward interrupts: "Gameplay", "Find", "Match"...
  std::string CurrentLocation;
  // The reward screen, or else the game's own.
  Ref<Object> CurrentGameScreen;
  int TovinSpecialScreenCounter = 0;
  // The frame drawn just before the reward now on its way came, and what the libraries had cached then, while
  // there is one: what was made and read for it is let go once the game is back.
  long rewardSinceFrame = -1;
  long rewardSinceCached = -1;
  std::vector<std::string> ScreenNamesforGame = {
      "TovinSpecialScreen", "TovinSpecialScreen", "TovinSpecialScreen", "TovinBalloonPopScreen",
      "CollectGiftScreen",  "StickerScreen",      "StickerScreen",      "GoodJob",
      "FindTovinGiftScreen"};

  // Counts one gameplay background. A reward that the build lacks gives its turn to the next in the list.
  void NextScreenName();
  // Closes the reward screen on top of the stack and brings the game back.
  void OnCloseButtonPressed();

 private:
  void OnCreate() override;
  std::string RewardFrom(size_t turn) const;
  void StartNextRound();
};

}  // namespace tovin
