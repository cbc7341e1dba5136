#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/templates.h"
#include "rewards/reward_screen.h"

namespace tovin {

// The lion blows a bubble while twelve balloons rise. It ends when the last has popped, tapped or by itself.
class BalloonPopReward : public RewardScreen {
 public:
  static void Describe(Schema& schema);

  void RightBalloonPop(Object& balloon, bool isAuto);
  void OnCloseClick();

 private:
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Routine Show() override { return StartAnimation(); }

  Routine StartAnimation();
  Routine SetBalloonIdleAnimation();
  void PlayDefaultBalloonSound();
  void SpawnCorrectParticle();
  void IdleTimerUpdate();
  Routine AutoPopAllBalloons();
  std::vector<Ref<Object>> ShuffledBalloons() const;
  const AudioClip& NextPopSound() const { return lstPopSounds[poppedBalloonsCount % lstPopSounds.size()]; }

  Ref<Object> BalloonParent;
  Template correctParticle;
  std::vector<AudioClip> lstPopSounds;

  int idleCounter = 0;
  int poppedBalloonsCount = 0;
};

// Pops its balloon as soon as it is touched.
class RewardBalloon : public Component {
 public:
  static void Describe(Schema& schema);

  void OnPointerDown();
  // For a balloon's animation to call.
  void OnBurstShown();

 private:
  void OnDeactivate() override;

  Ref<Object> blastParticle;
};

}  // namespace tovin
