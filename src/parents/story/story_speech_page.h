#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Image;
class Pack;
class ScrollView;
class SpeechPlayer;
class Text;

// The makers' story told aloud: two pages in a swiped view that turn by themselves every few seconds. The
// first has items, "Sound_<n>", that play the speech pack's "Speech_<n>"; the speeches are in English, so
// other languages see only the second page.
class Ourstory_Speech : public Component {
 public:
  static inline Ref<Ourstory_Speech> Instance;

  int CurrentPlayClip = -1;
  int pageno = 1;
  bool SpeechPause = false;  // Holds the page that is shown.

  static void Describe(Schema& schema);

  void onSpeechNormalPlayButtonClicked(Ref<Object> item);
  void StopSoundifPlaying();
  void OnValueChanged_Scroll(Vec2 position);
  void ChangePage();

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;

  void GoTo(int page, float seconds);
  void ScheduleChangePage(float delay);
  void ShowDots();
  void changebool();
  void PlayOrPause(Object& item);
  void DownloadBundleProgressText();
  void OnDownloadSpeechAssetBundle(const Pack* pack);
  void EndDownload();

  Ref<AudioSource> thisAudioSource;
  Ref<Object> SoundPlayGameObject, Content, BottomPanel;
  Ref<ScrollView> scrollRect;
  Ref<Image> Dot1, Dot2;
  Sprite EnableDot, DisableDot;
  float animationTime = 5;
  float delayforAnimation = 0.4f;

  Ref<SpeechPlayer> player_;
  Ref<Object> currentPlayedTransform, DownloadProgress;
  bool isDownloadingBundle = false;
  float lastposition = 0;
  bool isAllowScroll = false;
};

}  // namespace tovin
