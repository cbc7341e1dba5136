#pragma once

#include "engine/scene/templates.h"
#include "rewards/gifts/gift_boxes.h"

namespace tovin {

// Three presents. One that is tapped teases the child or opens, and gives a toy for the album.
class CollectGiftScreen : public GiftBoxScreen {
 public:
  static void Describe(Schema& schema);

  void OnGiftBoxClick(Ref<Object> box);

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnPause(bool paused) override;
  void OnAnimationEventFire(const std::string& name) override;
  Routine Show() override { return StartTovinAnimation(); }

  Routine StartTovinAnimation();
  Routine SetIdleState();
  void SetToy();
  void SlideTitle(float y);
  void RestartAutoOpen();
  Routine GiftOpenAfterFiveSeconds();
  Routine Tease(Ref<Object> box);
  Routine OpenGiftAfterDelay(Ref<Object> box);
  void TakeCentreStage();
  Routine ToyParticle();

  Ref<Object> ToyObj;
  Ref<Object> titleHeader;
  AudioClip Gift_Open;
  Template confetti_particle, giftBalloons_particle, backRays_Particle;

  int _randomVar = 0;  // The tease that the next tap may bring; 0 for none.
  int Counter = 0;     // Teases so far.
  bool isTitleShown = false;
  bool hasStage_ = false;
};

}  // namespace tovin
