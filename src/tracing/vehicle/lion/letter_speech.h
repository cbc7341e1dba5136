#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace tovin {

// Says the traced letter, its sound and one of its words, a little after each stroke.
class LetterSpeech : public Component {
 public:
  // Chooses the letter's clips.
  void GettingAudioInfo(std::string_view loadName);
  void PlayletterSound();
  void PlayingSoundAfterStep();
  // Drops whatever was still to be said.
  void Hush();

 private:
  Routine PlayStartingSound();
  void SayNextInTurn();

  AudioClip clip_Letter;
  AudioClip isforClip;
  std::vector<AudioClip> LstofAudioClipNames;  // Never empty once a letter is chosen.
};

}  // namespace tovin
