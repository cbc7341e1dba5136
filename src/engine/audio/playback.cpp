/*
 * Keeps a clip's place by the game's steps, apart from the voice that sounds it. Advance waits out
 * the delay, records the start, steers the voice and only then moves the position. Without a
 * device no voice is made, and the timing is the same.
 */
#include "engine/audio/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/geometry.h"
#include "engine/core/run.h"

namespace tovin {
namespace {

// Nobody collects the record in ordinary play, so it keeps only the latest.
constexpr size_t kMostHeard = 4096;

auto& heard = PerRun<std::vector<std::string>>();

void RecordHeard(const AudioClip& clip) {
  if (heard.size() == kMostHeard) heard.erase(heard.begin(), heard.begin() + kMostHeard / 2);
  heard.push_back(clip.Name());
}

}  // namespace

std::vector<std::string> TakeHeardClips() { return std::exchange(heard, {}); }

Playback::Playback(AudioClip clip, float position, float delay, float volumeScale)
    : clip_(std::move(clip)), delay_(delay), volumeScale_(volumeScale) {
  Seek(position);
}

void Playback::Advance(float seconds, float gain, bool loop) {
  if (!IsPlaying()) return;
  // Rounds to the nearest step: with steps of 0.1, a delay of 0.24 waits two calls and one of 0.26
  // three.
  if (delay_ > seconds / 2) {
    delay_ -= seconds;
    return;
  }
  if (!std::exchange(begun_, true)) RecordHeard(clip_);
  Steer(Clamp01(gain * volumeScale_), loop);

  position_ += seconds;
  if (position_ < clip_.Length()) return;
  if (loop) {
    // Keeps the overshoot, so 2.01 in a clip of 2 seconds goes on from 0.01.
    position_ = std::fmod(position_, clip_.Length());
  } else {
    *this = {};  // The voice, which runs a little behind, is left to finish.
  }
}

void Playback::Steer(float gain, bool loop) {
  Mixer* mixer = DeviceMixer();
  if (!mixer) return;
  const bool isNew = !voice_;
  if (isNew) voice_ = std::make_shared<Voice>(clip_, Position());
  // Set before Add, so that the mixer never meets a new voice at its default gain.
  voice_->gain = gain;
  voice_->loop = loop;
  if (isNew) mixer->Add(voice_);
}

void Playback::Seek(float position) {
  StopVoice();
  position_ = std::clamp(position, 0.f, clip_.Length());
}

void Playback::SetPaused(bool paused) {
  paused_ = paused;
  if (voice_) voice_->paused = paused;
}

void Playback::Stop() {
  StopVoice();
  *this = {};
}

void Playback::StopVoice() {
  // The mixer holds a share of the voice too, so letting go of it alone would not silence it.
  if (voice_) voice_->stopped = true;
  voice_.reset();
}

}  // namespace tovin
