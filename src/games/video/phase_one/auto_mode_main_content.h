#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace tovin {

// The show's letters one by one. What the screen and the friends call on it is below.
class AutoModeMainContent : public Component {
 public:
  static void Describe(Schema& schema);

  void PauseVideo();
  void ResumeVideo();
  void OnPlayPauseClick(Ref<Object> button);
  // A greeting or interlude is over.
  void OnMotivationAnimationCompleted(bool isFromIntro);

  // Template.
  Ref<Object> btnPlayPause;
  std::vector<Ref<Object>> lstSpineChar;

  bool isVideoPlaying = false;
  bool AllowInput = true;

 private:
  void OnActivate() override;
  void ChangeVideo();
};

}  // namespace tovin
