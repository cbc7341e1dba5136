#pragma once

#include <string_view>
#include <vector>

#include "content/joining_word.h"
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

  // One of what is said in turn. A word may be its own letter (Tamil's ஈ, the fly) and share its clip.
  struct InTurn {
    AudioClip clip;
    bool isLetter = false;
  };

  AudioClip clip_Letter;
  JoiningWord isforClip;
  std::vector<InTurn> LstofAudioClipNames;  // Never empty once a letter is chosen.
};

}  // namespace tovin
