/*
 * Keeps a small rota of clips for the chosen letter and plays the one at its front after a stroke.
 * GettingAudioInfo must run first, since the rota is read without a test for being empty. In
 * English the clip is said alone; in other languages the letter's name comes before it.
 */
#include "tracing/vehicle/lion/letter_speech.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"
#include "localisation/ui_language.h"
#include "tracing/common/letter_clips.h"

namespace tovin {

TOVIN_COMPONENT(LetterSpeech);

void LetterSpeech::GettingAudioInfo(std::string_view loadName) {
  const LetterClips clips = LetterClips::Of(loadName);
  clip_Letter = clips.letter;
  isforClip = clips.isFor;
  LstofAudioClipNames = {{clips.letter, true}};
  if (clips.phonic) LstofAudioClipNames.push_back({clips.phonic});
  // Only the letter and its sound are shuffled. The word goes in afterwards and so leads the first
  // round.
  Random::Shuffle(LstofAudioClipNames);
  if (!clips.words.empty())
    LstofAudioClipNames.insert(LstofAudioClipNames.begin(), {Random::Pick(clips.words)});
}

void LetterSpeech::PlayletterSound() { PlayVoice(clip_Letter); }

void LetterSpeech::PlayingSoundAfterStep() {
  if (uiLanguage == "EN") return SayNextInTurn();
  Stop(&LetterSpeech::PlayStartingSound);
  Start(&LetterSpeech::PlayStartingSound);
}

Routine LetterSpeech::PlayStartingSound() {
  if (!clip_Letter) co_return;
  co_await Say(clip_Letter);
  // The letter has just been said, so its own turn adds nothing.
  if (LstofAudioClipNames.front().isLetter) co_return;
  if (isforClip) co_await Say(isforClip, 0);
  SayNextInTurn();
}

void LetterSpeech::SayNextInTurn() {
  PlayVoice(LstofAudioClipNames.front().clip);
  // The clip just played goes to the back: word, sound, letter becomes sound, letter, word.
  std::rotate(LstofAudioClipNames.begin(), LstofAudioClipNames.begin() + 1, LstofAudioClipNames.end());
}

void LetterSpeech::Hush() {
  StopRoutines();
  CancelCalls();
}

}  // namespace tovin
