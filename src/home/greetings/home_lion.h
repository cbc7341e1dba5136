#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class Skeleton;

// Tovin on the home screen: he greets the child, then idles, with something special after every four idles.
class LionSpineMainScreenController : public Component {
 public:
  static inline Ref<LionSpineMainScreenController> Instance;

  Ref<Skeleton> LionSpineSkeletonGraphics;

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
  void OnCurtainChanged(bool isShowing);
  void PutOnCap();
  void OnCompleted(const std::string& animation);
  void OnCue(const std::string& event, const std::string& animation);
  void StartIdling();

  AudioClip LionIntrodSound, LionLaughSound;
  Ref<Object> cap;
  int IdelCount = 0;
  int OtherObjectCount = 1;
  bool isShowIntroLionAnimation = true;
  bool isIdling_ = false;
};

}  // namespace tovin
