#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;
class Image;
class Pack;
class ScrollView;
class SpeechPlayer;

// Two pages in a swiped view that take turns by themselves. The first has items, "Sound_<n>", that play the
// speech pack's "Speech_<n>"; since those are in English, other languages see only the second. A playing
// speech, or a finger on the view, holds the page that is shown.
class SpeechPages : public Component {
 public:
  int CurrentPlayClip = -1;  // The open item's, or -1.
  int pageno = 1;
  bool SpeechPause = false;

  static void Describe(Schema& schema);

  void onSpeechNormalPlayButtonClicked(Ref<Object> item);
  void StopSoundifPlaying();
  void ChangePage();
  virtual void OnValueChanged_Scroll(Vec2 position) = 0;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;

  // Turns to a page in `seconds`, the view still meanwhile.
  void GoTo(int page, float seconds);
  void ScheduleChangePage(float delay);
  void ShowDots();

  Ref<ScrollView> scrollRect;
  float animationTime = 5;
  float delayforAnimation = 0.4f;
  float lastposition = 0;
  bool isAllowScroll = false;

 private:
  void changebool();
  void PlayOrPause(Object& item);
  void DownloadBundleProgressText();
  void OnDownloadSpeechAssetBundle(const Pack* pack);
  void EndDownload();

  Ref<AudioSource> thisAudioSource;
  Ref<Object> SoundPlayGameObject, Content, BottomPanel;
  Ref<Image> Dot1, Dot2;
  Sprite EnableDot, DisableDot;
  float secondPageX = -400;

  Ref<SpeechPlayer> player_;
  Ref<Object> currentPlayedTransform;
  Ref<Object> DownloadProgress;  // None unless the pack is being fetched for a press.
};

}  // namespace tovin
