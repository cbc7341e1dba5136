#include "tracing/writing/writing_sounds.h"

#include "app/settings/constants.h"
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

TOVIN_COMPONENT(LW_AudioManager);

void LW_AudioManager::Describe(Schema& schema) {
  schema.Field("ConfettiSound", &LW_AudioManager::ConfettiSound)
      .Field("CheersSound", &LW_AudioManager::CheersSound)
      .Field("audioClips", &LW_AudioManager::audioClips);
}

void LW_AudioManager::OnCreate() { audioSource = Self().GetOrAdd<AudioSource>(); }

void LW_AudioManager::FindProperAuioClip(const Letter& letter) {
  const LetterClips clips = LetterClips::Of(letter);
  clip_Letter = clips.letter;
  phrase_.clear();
  // An English word's clip is the whole phrase.
  if (Constants::tracingLocale != "EN") phrase_.push_back(clips.letter);
  if (clips.words.empty()) return;
  phrase_.push_back(clips.isFor);
  phrase_.push_back(Constants::getCapitalSprite() ? clips.words.front() : Random::Pick(clips.words));
}

void LW_AudioManager::PlayJustLetterAudio() const { PlayVoice(clip_Letter); }

void LW_AudioManager::PlayAudio() {
  if (!IsRunning(&LW_AudioManager::Speak)) Start(&LW_AudioManager::Speak, phrase_);
}

Routine LW_AudioManager::Speak(std::vector<AudioClip> clips) {
  for (const AudioClip& clip : clips) {
    if (clip) co_await Say(clip, LetterPhrase::kGap);
  }
}

void LW_AudioManager::PlayConfettiSound() const {
  PlaySound(ConfettiSound);
  PlaySound(CheersSound);
}

// Each clip has its own draw, so some strokes are silent.
void LW_AudioManager::SetRandomBrushAudio() {
  audioSource->clip = {};
  for (const AudioClip& clip : audioClips) {
    if (clip.Name() != kBrushClipName + std::to_string(Random::Range(1, kBrushClips + 1))) continue;
    audioSource->clip = clip;
    return;
  }
}

void LW_AudioManager::PlayRandomBrushAudio() {
  if (Constants::SoundIsOn()) audioSource->Play();
}

void LW_AudioManager::StopRandomBrushAudio() {
  if (Constants::SoundIsOn()) audioSource->Pause();
}

}  // namespace tovin
