#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovin {

// The letter of the bunch on show, as far as the friends need it: the side the bunch's friend stands on.
struct VideoLettersInfo {
  int spineAlignment = 0;  // -1, 0 or 1
};

// The show's letters in bunches. What the screen and the friends call on it is below.
class AutoModeMainContentPhase2 : public Component {
 public:
  static void Describe(Schema& schema);

  void PauseVideo();
  void ResumeVideo();
  void OnPlayPauseClick(Ref<Object> button);
  // A greeting or dance is over.
  void OnMotivationAnimationCompleted(bool isFromIntro);

  // Template.
  Ref<Object> btnPlayPause;
  std::vector<Ref<Object>> lstSpineChar;
  // Copied by the friends for the bubble gun and each popped bubble.
  Ref<Object> particleBubble_Gun;
  Ref<Object> particleBubblePop;

  VideoLettersInfo currentSelectedLetter;
  bool isVideoPlaying = false;
  bool AllowInput = true;

 private:
  void OnActivate() override;
  void ChangeVideo();
};

}  // namespace tovin
