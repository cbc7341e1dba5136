/*
 * Drives one main playback and a list of one-shots from the game's frames. The Play methods only
 * set playbacks up; OnLateFrame then moves them on by one fixed step, applies the present volume
 * and loop, and drops those that ended. The main playback counts only while its clip is still the
 * one in the field.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/stir.h"
#include "engine/scene/schema.h"

namespace tovin {

TOVIN_COMPONENT(AudioSource);

void AudioSource::Describe(Schema& schema) {
  schema.Field("clip", &AudioSource::clip)
      .Field("loop", &AudioSource::loop)
      .Field("volume", &AudioSource::volume)
      .Field("playOnActivate", &AudioSource::playOnActivate)
      .Handler("Play", static_cast<void (AudioSource::*)()>(&AudioSource::Play))
      .Handler("Stop", &AudioSource::Stop);
}

void AudioSource::Play(AudioClip newClip) {
  clip = std::move(newClip);
  Play();
}

void AudioSource::PlayDelayed(float seconds) {
  if (!IsActive()) return;
  // The mixer shares ownership of the voice, so overwriting main_ without stopping it would leave
  // the old sound running.
  main_.Stop();
  // The start position is used up: after SetPosition(2) the next Play begins at 2, the one after
  // it at 0.
  main_ = Playback(clip, std::exchange(startPosition_, 0), seconds);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  if (shot && IsActive()) shots_.emplace_back(shot, 0, 0, volumeScale);
}

void AudioSource::Stop() {
  main_.Stop();
  for (Playback& shot : shots_) shot.Stop();
  shots_.clear();
}

void AudioSource::SetPaused(bool paused) {
  main_.SetPaused(paused);
  for (Playback& shot : shots_) shot.SetPaused(paused);
}

bool AudioSource::IsPlaying() const {
  return (ClipRuns() && main_.IsPlaying()) || std::ranges::any_of(shots_, &Playback::IsPlaying);
}

float AudioSource::Position() const { return ClipRuns() ? main_.Position() : startPosition_; }

void AudioSource::SetPosition(float seconds) {
  if (ClipRuns()) {
    main_.Seek(seconds);
  } else {
    startPosition_ = seconds;
  }
}

void AudioSource::OnActivate() {
  if (playOnActivate) Play();
}

void AudioSource::OnLateFrame() {
  // Comes before the pause check, so that a changed clip is cut even while all audio is paused.
  if (!ClipRuns()) main_.Stop();
  if (IsAudioPaused()) return;
  const bool wasPlaying = static_cast<bool>(main_.Clip());
  const size_t shots = shots_.size();
  main_.Advance(Clock::kStep, volume, loop);
  for (Playback& shot : shots_) shot.Advance(Clock::kStep, volume, false);
  std::erase_if(shots_, [](const Playback& shot) { return !shot.Clip(); });
  if ((wasPlaying && !main_.Clip()) || shots_.size() != shots) Stir();
}

}  // namespace tovin
