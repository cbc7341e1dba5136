#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "games/common/voices.h"

namespace tovin {

class AudioSource;
struct Letter;

// The writing screen's voice, its cheers and the scratch of its brush.
class WritingSounds : public Component {
 public:
  static void Describe(Schema& schema);

  void FindProperAuioClip(const Letter& letter);
  void PlayJustLetterAudio() const;
  // "B is for ball", unless that is being said already.
  void PlayAudio();
  void PlayConfettiSound() const;

  void SetRandomBrushAudio();
  void PlayRandomBrushAudio();
  void StopRandomBrushAudio();

 private:
  void OnCreate() override;
  Routine Speak(LetterPhrase phrase);

  AudioClip clip_Letter;
  LetterPhrase phrase_;
  AudioClip ConfettiSound;
  AudioClip CheersSound;
  std::vector<AudioClip> audioClips;
  Ref<AudioSource> audioSource;
};

}  // namespace tovin
