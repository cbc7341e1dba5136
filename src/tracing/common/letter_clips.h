#pragma once

#include <string_view>
#include <vector>

#include "app/settings/session.h"
#include "content/joining_word.h"
#include "engine/audio/audio_clip.h"

namespace tovin {

struct Letter;

// What can be said of a traced letter, in Session::tracingLocale. Whatever the language lacks is none.
struct LetterClips {
  AudioClip letter;
  AudioClip phonic;              // Only in a phonic language.
  JoiningWord isFor;             // None in English, where a word's clip is the whole phrase.
  std::vector<AudioClip> words;  // Those that there are, in the alphabet's order.

  static LetterClips Of(std::string_view loadName);
  static LetterClips Of(const Letter& traced);
};

}  // namespace tovin
