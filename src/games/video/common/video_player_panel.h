// The button panel of the video lesson, and the bounce of its buttons. Both phases use them.
#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace tovin {

// On the panel, which carries a FadeGroup. The play/pause button has "Circle/pause" and "Circle/play".
//   <VideoPlayerPanel playPause="btnPlayPause" skips="btnPrevious, btnNext"/>
class VideoPlayerPanel : public Component {
 public:
  static constexpr float kShownSeconds = 1.2f;
  static constexpr float kFadeSeconds = 0.4f;

  static void Describe(Schema& schema);

  // After a tap on the show: the pause icon, and Previous and Next only `withSkips`. While the show plays
  // the panel fades away after a moment.
  void ShowForAMoment(bool withSkips);
  // Paused, the panel stays up with the play icon; playing, it shows the pause icon and goes.
  void ShowPaused();
  void ShowPlaying();
  void Hide();
  bool IsShown() const;
  // Ends a fade, or the wait before one.
  void StopFading();

 private:
  void DisableButtonPanel();
  void ShowIcons(bool playing);

  Ref<Object> playPause_;
  std::vector<Ref<Object>> skips_;
  Tween tweenDisableButton;
  bool playing_ = true;
};

// The press of a lesson's button: a little dip and swell back to its scale.
Tween PressBounce(Object& button);

}  // namespace tovin
