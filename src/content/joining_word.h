#pragma once

#include <string_view>

#include "engine/audio/audio_clip.h"

namespace tovin {

// What is said between a letter and its word: "B, is for, ball". English says nothing there, its word clips
// being the whole phrase. A language may put the word straight after its letter ("अ — अननस"): it has no
// clip, and a breath stands in its place, so that the two are still heard apart.
struct JoiningWord {
  static constexpr float kBreath = 0.3f;

  AudioClip clip;
  float breath = 0;  // Set only where the language has no joining word.

  // In a language other than English; "" is the interface's.
  static JoiningWord In(std::string_view languageCode);

  // False in English, and where a language's clip is missing.
  explicit operator bool() const { return clip || breath > 0; }
  // From the letter's end: the clip and a gap after it, or the breath.
  float Length(float gap) const { return clip ? clip.Length() + gap : breath; }
};

}  // namespace tovin
