#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace tovin {

class Image;
class ScrollView;
class SpeechRows;

// Two pages in a swiped view that take turns by themselves. The first has the speech rows (`speechRows`,
// "Sound_<n>" playing the speech pack's "Speech_<n>"); since those are in English, other languages see only
// the second. A playing speech, or a finger on the view, holds the page that is shown.
class SpeechPages : public Component {
 public:
  int CurrentPlayClip = -1;  // The open item's, or -1.
  int pageno = 1;
  bool SpeechPause = false;

  static void Describe(Schema& schema);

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
  void OnPlaying(bool playing);

  Ref<SpeechRows> speechRows;
  Ref<Object> Content, BottomPanel;
  Ref<Image> Dot1, Dot2;
  Sprite EnableDot, DisableDot;
  float secondPageX = -400;
};

}  // namespace tovin
