#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Image;
class Pack;
class ScrollView;
class SpeechPlayer;

// Two sub-pages that take turns. The first has buttons, "Sound_<n>", that play speeches from a pack; since
// those are in English, other languages see only the second.
class OnBoarding_Speech : public Component {
 public:
  static inline Ref<OnBoarding_Speech> Instance;

  int pageno = 1;
  int SpeechPause = 0;  // 1 holds the sub-page that is shown.

  static void Describe(Schema& schema);

  void onSpeechNormalPlayButtonClicked(Ref<Object> button);
  void StopSoundifPlaying();
  void ChangeUIWhenChangeSound(int index, bool isOpen, bool isStartToPlay);
  void CheckSpeech();
  void ChangePage();
  void OnValueChanged_Scroll(Vec2 position);

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  void Flip(float seconds);
  void TimeNextFlip();
  void UpdateDots();
  void EnableScroll();
  void PlayOrPause(Object& button);
  void AwaitPack(Object& button);
  void ShowDownloadProgress();
  void EndDownload();
  void OnPackFetched(const Pack* pack);

  Ref<AudioSource> thisAudioSource;
  Ref<Object> SoundPlayGameObject, Content, BottomPanel;
  Ref<ScrollView> scrollRect;
  Ref<Image> Dot1, Dot2;
  Sprite EnableDot, DisableDot;
  float animationTime = 5;
  float delayforAnimation = 0.4f;

  Ref<SpeechPlayer> player_;
  Ref<Object> currentPlayedTransform;
  Ref<Object> DownloadProgress;  // None unless the pack is being fetched.
  float lastposition = 0;
  bool isAllowScroll = false;
};

}  // namespace tovin
