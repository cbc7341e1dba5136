#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

class AudioSource;

// The one source of the rooms for the lion's walking loop, the dance loop and the characters' tap clips.
class RoomAudio : public Component {
 public:
  static inline Ref<RoomAudio> Instance;

  Ref<AudioSource> audioSource;

  static void Describe(Schema& schema);

  // For the caller to start on this controller. A single clip leaves the looping setting as it was, so stop a
  // loop with StopLoopAudio first.
  Routine PlayClip(AudioClip audioClip, float Delay, bool Loop);
  void StopLoopAudio();

 private:
  void OnCreate() override;
};

}  // namespace tovin
