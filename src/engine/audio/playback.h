#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace tovin {

class Voice;

// One playing of a clip, timed by the game clock. With a sound device it also steers a voice of the mixer.
class Playback {
 public:
  Playback() = default;
  Playback(AudioClip clip, float position, float delay, float volumeScale = 1);

  // None once it has ended.
  const AudioClip& Clip() const { return clip_; }
  bool IsPlaying() const { return clip_ && !paused_; }
  float Position() const { return static_cast<float>(position_); }

  void Advance(float seconds, float gain, bool loop);
  void Seek(float position);
  void SetPaused(bool paused);
  void Stop();

 private:
  void Steer(float gain, bool loop);
  void StopVoice();

  AudioClip clip_;
  std::shared_ptr<struct Voice> voice_;
  double position_ = 0;
  float delay_ = 0;
  float volumeScale_ = 1;
  bool begun_ = false;
  bool paused_ = false;
};

}  // namespace tovin
