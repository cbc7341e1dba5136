#pragma once

#include <string>
#include <string_view>

#include "content/joining_word.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tovin {

class Library;

// The coloring screen's sounds: the letter spoken as it appears, a scribble while a stroke lasts, and the
// effects of the panel and of the cheer that sends a picture to the gallery. Effects and scribbles come from
// the coloring pack; the letter's speech from the language's voices.
class LetterColoringAudioManager : public Component {
 public:
  static constexpr const char* prefixbrushName = "Color Bruse Sound ";
  static constexpr const char* prefixHappySoundName = "Funny Mood_";
  static constexpr int kBrushSounds = 4;
  static constexpr int kHappySounds = 6;

  bool audioPresentforWord = false;
  AudioClip clip_Letter;
  JoiningWord isforClip;
  AudioClip clip_LetterPhonic;

  static void Describe(Schema& schema);

  // An effect of the pack by its name; nothing for an unknown one.
  static void PlayAudio(std::string_view name);
  static void PlayHappySound();
  // Puts the next scribble on the source, ready for a stroke.
  static void SetNextAudio();
  // Starts or stops the scribble, while sound is on.
  static void PlaySecondaryAudio(bool isPlay);

  // Readies the speech of a letter: its name, "is for" and one of its words.
  void FindProperAuioClip(const std::string& LetterChar);
  // Speaks the letter readied last.
  Routine PlayAudio();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Ref<const Library> modebundle;
};

}  // namespace tovin
