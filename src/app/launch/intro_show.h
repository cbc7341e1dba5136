#pragma once

#include "engine/animation/ease.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class Animator;
class AudioSource;
class FadeGroup;
class Image;
class LoadingScreen;
class Skeleton;

// Plays one of the four friends' two start-up shows, and then lets the logo take the screen.
class IntroShow : public Component {
 public:
  int videoId = 1;  // 1 is the good morning, 2 the letter train.

  static void Describe(Schema& schema);
  Routine StartVideoAnimations();

 private:
  void OnLayout() override;
  Routine Finish();

  Ref<Animator> stage;                 // Has a state for each show, which moves the friends' holders.
  std::vector<Ref<Skeleton>> friends;  // Rabbit, cat, bear, lion; each the child of its holder.
  std::vector<Ref<Image>> wagons;
  std::vector<Sprite> wagonPictures;
  Ref<AudioSource> audioSource;
  AudioClip Intro_Video_TovinPella;
  AudioClip Intro_Video_QuindleSorra;
  Ref<Object> _imgLogo;
  Ref<Object> Ground;
  Ref<FadeGroup> progressBar;
  Ref<FadeGroup> mainContent;
  Curve customScaleCurve;
  Ref<LoadingScreen> _LoadingScreen;
  Vec2 laidOutFor_;
};

}  // namespace tovin
