#pragma once

#include "engine/scene/templates.h"
#include "rewards/gifts/gift_boxes.h"

namespace tovin {

// The shell game: three boxes are shuffled, and the lion is in the one that is picked. The first try may
// find the rabbit instead. Both are borrowed from the lion host.
class ShellGame : public GiftBoxScreen {
 public:
  static void Describe(Schema& schema);

  void OnGiftBoxClick(Ref<Object> box);
  void ShuffleAnimCompletes();
  void OnCloseClick();

 private:
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void OnAnimationEventFire(const std::string& name) override;
  Routine Show() override { return StartAnimation(); }

  Routine StartAnimation();
  void LockInput(bool locked);
  void ShuffleGiftBoxes();
  void DisableAnimator();
  void HandAnimHelp() { hand_clickParent->SetActive(true); }
  Routine SetIdleState() { return TriggerOneByOne("Tovin_Idle", 0.3f); }
  void IdleTimerUpdate();
  void ShakeOnIdle();
  void LaughInBox();

  void Autoclick();
  void OpenGift(Ref<Object> box);
  void SetCharacterInGift(Object& container);
  void SetGiftBoxParticles();
  Routine RevealRabbit();
  Routine RevealLion();
  Routine CloseLid();
  Routine SetupExit();

  AudioClip Gift_OpenTovin, Gift_OpenPella, Pella_NoNo, Lion_Surprise, Cheering, Gift_Shake_Haha_1,
      Gift_Shake_Haha_2, Gift_ShuffleSound, IntroVocalSounds, Box_Tap, Box_Close, Box_Close_All;
  Template rewardBlastEffect_Particle, balloons_particle;

  int userTouchCount = 0;
  bool DoCallPella = false;
  int idleCounter = 0;
  int shakeSoundCounter = 1;
  bool isShakeSoundPlayed = false;
  bool awaitsPick_ = false;
  bool locksInput_ = false;
};

}  // namespace tovin
