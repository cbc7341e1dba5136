// What the games say. A clip that a language lacks is silent and lasts 0 s, so routines always reach their
// end.
#pragma once

#include <string>
#include <string_view>

#include "content/joining_word.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/routine.h"
#include "localisation/letters/letter.h"

namespace tovin {

// An instruction or a word of praise, in the interface language.
AudioClip Phrase(std::string_view id);
// A clip of the gameplay language.
AudioClip Voice(std::string_view id);
// The letter itself in a Latin language; otherwise "con" or "vowel" and the letter's number.
std::string LetterClipName(std::string_view letter, LetterCase letterCase = LetterCase::Capital);
AudioClip LetterVoice(std::string_view letter, LetterCase letterCase = LetterCase::Capital);

void PlayVoice(const AudioClip& clip);
void PlaySound(const AudioClip& clip);
// Plays the clip and waits for its length and the gap.
Routine Say(AudioClip clip, float gap = 0);
// Plays the joining word and waits for its length and the gap, or waits for the breath in its place.
Routine Say(JoiningWord joining, float gap);

// "B", "is for", "ball". In English the word's clip carries the whole phrase and the other two are none.
struct LetterPhrase {
  static constexpr float kGap = 0.2f;

  AudioClip letter;
  JoiningWord isFor;
  AudioClip word;

  static LetterPhrase For(std::string_view letter, std::string_view wordId,
                          LetterCase letterCase = LetterCase::Capital);
  float Length(float gap = kGap) const;
};

// Ends as the word does.
Routine SayLetterAndWord(LetterPhrase phrase, float gap = LetterPhrase::kGap);

}  // namespace tovin
