#pragma once

#include <vector>

#include "games/finding/balloon_pop/rising_balloon.h"

namespace tovin {

// Sends up the balloons of a pass, as its children, and clears away those that are left at the end.
class BalloonLauncher : public Component {
 public:
  Event<RisingBalloon&> launched;
  BalloonSkins skins;

  // Fields: the three tables of starting points, each of three or more.
  static void Describe(Schema& schema);

  // `letters` are all that a balloon may carry, in the lesson's case.
  void Begin(const Lesson& lesson, Letters letters);
  void End() { Stop(&BalloonLauncher::GenerateBalloonRandomly); }
  Routine PopLeftovers();

  // For the hint: everything hangs still, and nothing new comes.
  void pauseBalloonMoveAnimation();
  void resumeBalloonMoveAnimation();

 private:
  void OnFrame() override;
  void FrameABalloonIfNoneIs();
  Routine GenerateBalloonRandomly();
  void SpawnRandomRegular();
  const std::vector<Vec2>& spawnPoints() const;
  std::vector<Ref<RisingBalloon>> Balloons() const { return Self().GetAllInChildren<RisingBalloon>(); }

  std::vector<Vec2> spawnPointRegular, spawnPointsForNexus9, spawnPointsExtraTall;

  Lesson lesson_;
  Letters letters_;
  KeepComing keepComing_;
  int PreviousSpawnPoint = 0;
  int totalBalloonCount = 0;    // In this pass.
  int specialBalloonCount = 0;  // In this visit.
  bool isStartHelpWait = false;
  bool isResumeBalloonGenerate = false;
};

}  // namespace tovin
