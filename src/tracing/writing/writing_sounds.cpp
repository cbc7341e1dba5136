/*
 * Prepares the spoken clips for one letter and plays them, and drives one audio source with brush
 * noises. FindProperAuioClip has to run first for each letter, since PlayJustLetterAudio and
 * PlayAudio play what it stored. Likewise SetRandomBrushAudio chooses the clip that
 * PlayRandomBrushAudio starts and StopRandomBrushAudio pauses.
 */
#include "tracing/writing/writing_sounds.h"

#include "app/settings/child_settings.h"
#include "app/settings/session.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/scene/schema.h"
#include "games/common/voices.h"
#include "tracing/common/letter_clips.h"

namespace tovin {
namespace {

constexpr const char* kBrushClipName = "Color Bruse Sound ";
constexpr int kBrushClips = 3;

}  // namespace

TOVIN_COMPONENT(WritingSounds);
TOVIN_COMPONENT_FORMERLY(WritingSounds, LW_AudioManager);

void WritingSounds::Describe(Schema& schema) {
  schema.Field("ConfettiSound", &WritingSounds::ConfettiSound)
      .Field("CheersSound", &WritingSounds::CheersSound)
      .Field("audioClips", &WritingSounds::audioClips);
}

void WritingSounds::OnCreate() { audioSource = Self().GetOrAdd<AudioSource>(); }

void WritingSounds::FindProperAuioClip(const Letter& letter) {
  const LetterClips clips = LetterClips::Of(letter);
  clip_Letter = clips.letter;
  // Emptied first, so that a letter without words does not keep the word of the letter before it.
  phrase_ = {};
  // An English word's clip is the whole phrase.
  if (Session::tracingLocale != "EN") phrase_.letter = clips.letter;
  if (clips.words.empty()) return;
  phrase_.isFor = clips.isFor;
  phrase_.word = Session::CapitalsShown() ? clips.words.front() : Random::Pick(clips.words);
}

void WritingSounds::PlayJustLetterAudio() const { PlayVoice(clip_Letter); }

void WritingSounds::PlayAudio() {
  if (!IsRunning(&WritingSounds::Speak)) Start(&WritingSounds::Speak, phrase_);
}

// The phrase is taken by value, so choosing another letter meanwhile does not change what is being
// said.
Routine WritingSounds::Speak(LetterPhrase phrase) { co_await SayLetterAndWord(phrase); }

void WritingSounds::PlayConfettiSound() const {
  PlaySound(ConfettiSound);
  PlaySound(CheersSound);
}

// Each clip has its own draw, so some strokes are silent.
void WritingSounds::SetRandomBrushAudio() {
  // When no draw below matches, the source is left without a clip instead of repeating the last
  // stroke's.
  audioSource->clip = {};
  for (const AudioClip& clip : audioClips) {
    if (clip.Name() != kBrushClipName + std::to_string(Random::Range(1, kBrushClips + 1))) continue;
    audioSource->clip = clip;
    return;
  }
}

void WritingSounds::PlayRandomBrushAudio() {
  if (ChildSettings::SoundIsOn()) audioSource->Play();
}

void WritingSounds::StopRandomBrushAudio() {
  if (ChildSettings::SoundIsOn()) audioSource->Pause();
}

}  // namespace tovin
