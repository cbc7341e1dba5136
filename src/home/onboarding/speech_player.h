#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tovin {

class AudioSource;

// "01:05", to the nearest second.
std::string MinutesAndSeconds(float seconds);

// Plays one speech at a time, and shows its progress on its button (is="Onboarding/Speech"). The music
// is silent while it speaks.
class SpeechPlayer : public Component {
 public:
  Ref<AudioSource> source;

  // None while no speech is open.
  const Ref<Object>& OpenButton() const { return button_; }
  bool IsPlaying() const { return playing_; }

  void Open(Object& button, int number, bool play);
  void Close();
  void SetPlaying(bool playing);

 private:
  void UpdateProgress();
  void ShowProgress(float shownFirst, float remaining, float elapsed);

  Ref<Object> button_;
  bool playing_ = false;
  bool begun_ = false;
};

}  // namespace tovin
