#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/playback.h"
#include "engine/scene/component.h"

namespace tovin {

// Plays one clip, and any number of one-shots over it. Its timing follows the game clock, so it is the
// same with or without a sound device. Disabling or deactivating it cuts everything it plays; asking it to
// play while it is off, or to play a missing clip, does nothing.
//
//   <AudioSource clip="music/home" loop="true" volume="0.4" playOnActivate="true"/>
class AudioSource : public Component {
 public:
  AudioClip clip;  // Changing it stops the one that is playing.
  bool loop = false;
  float volume = 1;  // 0 to 1. It also acts on whatever is already playing.
  bool playOnActivate = false;

  static void Describe(Schema& schema);
  ~AudioSource() override { Stop(); }

  // Starts `clip` afresh; one-shots carry on.
  void Play() { PlayDelayed(0); }
  void Play(AudioClip newClip);
  void PlayDelayed(float seconds);
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
  // These three act on the one-shots too.
  void Stop();
  void Pause() { SetPaused(true); }
  void Resume() { SetPaused(false); }

  // True while the clip or a one-shot is playing or waiting out its delay; false while paused.
  bool IsPlaying() const;
  // Seconds into `clip`. Set while stopped, it is where the next Play begins.
  float Position() const;
  void SetPosition(float seconds);

 protected:
  void OnActivate() override;
  void OnDeactivate() override { Stop(); }

 private:
  void OnLateFrame() override;
  void SetPaused(bool paused);
  bool ClipRuns() const { return main_.Clip() && main_.Clip() == clip; }

  Playback main_;
  std::vector<Playback> shots_;
  float startPosition_ = 0;
};

}  // namespace tovin
