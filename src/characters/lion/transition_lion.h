#pragma once

#include "characters/lion/corner_lion.h"
#include "engine/core/event.h"

namespace tovin {

// The lion who travels from one round to the next ("Animation/LionTransition"), and stays in his corner to
// greet a reward screen. Callers test `instance`, and run his routines on themselves.
class TransitionLion : public CornerLion {
 public:
  static inline Ref<TransitionLion> instance;
  // Raised when the child taps him.
  static Event<>& Tapped();
  std::string TrigName;  // A trigger of his animator, if he has one, for the background to reset.

  static void Describe(Schema& schema);

  // A run, a flight under a fan or a skateboard ride, by turns.
  Routine TransitionScreen();

  void SideStepInCC();
  void SideStepOutCC();
  Routine ShowingAlphabets();
  Routine GiftCollection();
  Routine GoodJobAnimation();
  void OnTovinClick() { Tapped()(); }
  // Hides or shows him, while he carries on with what he is doing.
  void SetCanvasEnabled(bool enabled);

 private:
  enum class State { Travelling, Greeting };

  void OnCreate() override;
  void OnDeactivate() override;
  void OnAnimationEnd(const std::string& finished) override;
  void FollowTravel(const std::string& finished);
  void FollowGreeting(const std::string& finished);
  void SkidParticle();

  State AnimationState = State::Travelling;
  int sketingcount = 0;
  int idleCount = 0;
  AudioClip Clip_FanUp, Clip_Fan, Clip_LionFanVoice, Clip_LionOnSkate, Clip_Whistle;
};

}  // namespace tovin
