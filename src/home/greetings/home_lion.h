#pragma once

#include <string>

#include "characters/character.h"

namespace tovin {

// Tovin on the home screen: he greets the child, then idles, with something special after every four idles.
class HomeLion : public Character {
 public:
  static inline Ref<HomeLion> Instance;

  static void Describe(Schema& schema);
  void MainScreenLionIdleAnimation();
  // He greets again once the current animation has ended.
  void Lion_IntroductionAnimation() { isShowIntroLionAnimation = true; }
  void stopPlayClipWhenPressedAnyMode();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void UpdateResolution();
  void PrepareIdling() const;
  void OnCurtainChanged(bool isShowing);
  void PutOnCap();
  void OnAnimationEnd(const std::string& animation) override;
  void OnAnimationEvent(const std::string& event) override;
  void StartIdling();

  AudioClip LionIntrodSound, LionLaughSound;
  Ref<Object> cap;
  int IdleCount = 0;
  int OtherObjectCount = 1;
  bool isShowIntroLionAnimation = true;
  bool isIdling_ = false;
};

}  // namespace tovin
